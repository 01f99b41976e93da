#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The string ids of the auxiliary CAN modules; each module's table gives its bus's wording.
enum CanString : uint32_t
{
    IDS_CAN_MAJOR_ERROR = 17014,
    IDS_CAN_REPORT_TITLE = 17300,
    IDS_CAN_FRAME = 17302,
    IDS_CAN_VARIABLE = 17303,
    IDS_CAN_SETTING = 17400,
    IDS_CAN_NOT_RECEIVED = 17401,
    IDS_CAN_MODIFIED = 17402,
    IDS_CAN_CANCELLED = 17403,
    IDS_CAN_FRAME_COUNT = 17404,
    IDS_CAN_EDITOR_NOTE = 17410,
    IDS_CAN_OPEN_CHOICE = 17411,
    IDS_CAN_CLOSED_CHOICE = 17412,
    IDS_CAN_NOT_ACTIVATED = 17500,
    IDS_CAN_125K = 17501,
    IDS_CAN_250K = 17502,
    IDS_CAN_500K = 17503,
    IDS_CAN_1M = 17504,
    IDS_CAN_OSTRIK = 17505,
    IDS_CAN_EXTENSION = 17506,
    IDS_CAN_OSTRIKMIN = 17507,
    IDS_CAN_REDUCED_EXTENSION = 17508,
    IDS_CAN_EMISSION_PERIOD = 17600,
    IDS_CAN_RECEPTION_PERIOD = 17601,
    IDS_CAN_CONSTANT_VALUE = 17602,
    IDS_CAN_RECEPTION_VALUE = 17603,
    // The check's findings.
    IDS_CAN_NOT_KNOWN = 18000,
    IDS_CAN_MANY_BUSES = 18001,
    IDS_CAN_PERIOD = 18002,
    IDS_CAN_IDENTIFIER = 18003,
    IDS_CAN_NO_VARIABLE = 18004,
    IDS_CAN_NO_KIND = 18005,
    IDS_CAN_TOO_MANY_FRAMES = 18006,
    IDS_CAN_POSITION = 18007,
    IDS_CAN_MASK_TYPE = 18008,
    IDS_CAN_MASKS_UNKNOWN = 18009,
    IDS_CAN_MASKS_RECEPTION = 18010,
    // The editor's entries and messages.
    IDS_CAN_NO_DATA = 18200,
    IDS_CAN_FIXED_VALUE = 18201,
    IDS_CAN_NOT_USED = 18202,
    IDS_CAN_UNKNOWN_ERROR = 18300,
    IDS_CAN_SHORT_ID = 18301,
    IDS_CAN_LONG_ID = 18302,
    IDS_CAN_SAME_BYTE = 18303,
    IDS_CAN_NO_BYTE = 18304,
    IDS_CAN_VALUE_RANGE = 18305,
    IDS_CAN_EMISSION_PERIOD_RANGE = 18306,
    IDS_CAN_RECEPTION_PERIOD_RANGE = 18307,
    IDS_CAN_RESERVED_OSTRIK = 18308,
    IDS_CAN_RESERVED_EXTENSION = 18309,
    IDS_CAN_FRAMES_ABOVE_MAXIMUM = 18310,
    // Help texts: the editor's 19000 to 19011, the restricted dialog's 19012 and 19013.
    IDS_CAN_HELP = 19000,
    IDS_CAN_HELP_OPEN_CHOICE = 19012,
    IDS_CAN_HELP_CLOSED_CHOICE = 19013,
    // The menus of the editor's tabs.
    IDS_CAN_INSERT_FRAME_BEHIND = 19100,
    IDS_CAN_INSERT_FRAME_BEFORE = 19101,
    IDS_CAN_SUPPRESS_FRAME = 19102,
    IDS_CAN_INSERT_DATA_BEHIND = 19103,
    IDS_CAN_INSERT_DATA_BEFORE = 19104,
    IDS_CAN_SUPPRESS_DATA = 19105,
};

// The texts both buses word alike, for a module's string table; `bus` names the bus in three of
// the help texts ("auxiliary CAN", "auxiliary Y-CAN").
void AddCanTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings, const std::wstring& bus);
