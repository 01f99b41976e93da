#pragma once

// The host side of the one callback every module request goes through. The modules carry their
// own copy of these definitions; the values are what crosses the boundary.

#include <cstdint>
#include <string>

#if defined(_WIN32) && !defined(_WIN64)
#define HOST_CALL __stdcall
#else
#define HOST_CALL
#endif

extern "C"
{

    // size -1: data points to one 32-bit integer; a positive size: that many bytes; 0: nothing.
    struct HostBuffer
    {
        int32_t size;
        void* data;
    };

    int32_t HOST_CALL ACTIONDLL(int32_t index, int32_t code, const char* name, HostBuffer* buffer);
}

namespace host
{

enum HostResult : int32_t
{
    HOST_OK = 0,
    HOST_ERR_DATA = 1,
    HOST_ERR_TARGET = 2,
    HOST_ERR_ACTION = 3,
    HOST_ERR_RIGHTS = 4,
    HOST_ERR_TRANSFER = 5,
    HOST_ERR_INTERNAL = -1,
};

constexpr int32_t SAVE_REFUSED = -3;

enum RequestCode : int32_t
{
    ACT_GET_HOST_VERSION = 0x100,
    ACT_GET_HOST_LANGUAGE = 0x101,
    ACT_GET_INSTANCE_LEVEL = 0x102,
    ACT_GET_ACCESS_LEVEL = 0x200,
    ACT_GET_CONNECTION_STATE = 0x10020,
    ACT_GET_MACHINE_NAME = 0x10022,
    ACT_GET_TIME_MS = 0x10023,
    ACT_REGISTER_MODULE = 0x11000,
    ACT_SET_SAVE_STATUS = 0x11001,
    ACT_GET_CURRENT_TEXT_SLOT = 0x20035,
    ACT_GET_TEXT_SLOTS = 0x20036,
    ACT_GET_NAME_LIST = 0x20040,
    ACT_READ_USER_VALUE = 0x20050,
    ACT_QUERY_SUP_ITEM = 0x30002,
    ACT_END_ACTION = 0x30003,
    ACT_ENABLE_SUP_ITEM = 0x30005,
    ACT_GET_ACTION_TITLE = 0x30010,
    ACT_GET_ACTION_TARGET = 0x31000,
    ACT_QUERY_FNC_ITEM = 0x31003,
    ACT_ENABLE_FNC_ITEM = 0x31005,
    ACT_GET_VARIABLE_ID = 0x40000,
    ACT_GET_VARIABLE_KIND = 0x40001,
    ACT_GET_VARIABLE_NAME = 0x40002,
    ACT_GET_VARIABLE_FLAGS = 0x40005,
    ACT_SET_ERROR_MARK = 0x40006,
    ACT_GET_VAR_ATTR_10 = 0x40010,
    ACT_GET_VAR_ATTR_12 = 0x40012,
    ACT_GET_ACTIVE_FLAG = 0x40013,
    ACT_SET_ACTIVE_FLAG = 0x40014,
    ACT_GET_CHANGED_FLAG = 0x40020,
    ACT_GET_SYNC_FLAG_A = 0x40023,
    ACT_GET_SYNC_FLAG_B = 0x40024,
    ACT_GET_VAR_ATTR_25 = 0x40025,
    ACT_GET_VALUE_RANGE = 0x40026,
    ACT_GET_VAR_ATTR_27 = 0x40027,
    ACT_GET_VAR_ATTR_28 = 0x40028,
    ACT_READ_VALUE = 0x40030,
    ACT_GET_ELEMENT_TEXT = 0x40031,
    ACT_WRITE_VALUE = 0x40032,
    ACT_GET_TRANSFER_ERROR_TEXT = 0x40034,
    ACT_GET_TRANSFER_ERROR = 0x40035,
    ACT_SET_STATE_FLAG = 0x40036,
    ACT_FORMAT_VALUE = 0x40038,
    ACT_REFRESH_ITEM = 0x40039,
    ACT_REFRESH_VALUE = 0x4003a,
    ACT_GET_STATE_FLAG = 0x4003b,
    ACT_GET_VARIABLE_TEXT = 0x40040,
    ACT_GET_VALUE_TEXT = 0x40041,
    ACT_SET_VARIABLE_TEXT = 0x40042,
    ACT_GET_MAP_INPUTS = 0x40047,
    ACT_GET_CATEGORY_MASK = 0x40048,
    ACT_TRANSMIT = 0x40050,
    ACT_EDIT_MAP = 0x40060,
    ACT_GET_MAP_AXIS1_VAR = 0x40061,
    ACT_SET_MAP_VERTICAL_INPUT = 0x40062,
    ACT_GET_MAP_AXIS2_VAR = 0x40063,
    ACT_SET_MAP_HORIZONTAL_INPUT = 0x40064,
    ACT_GET_MAP_ALT_FLAG = 0x40065,
    ACT_READ_ALT_TABLE = 0x40066,
    ACT_GET_MAP_AXIS1_VAR_ALT = 0x40067,
    ACT_GET_MAP_AXIS2_VAR_ALT = 0x40068,
    ACT_GET_TEXTS_A = 0x40070,
    ACT_GET_TEXTS_B = 0x40071,
    ACT_SET_TEXTS_A = 0x40072,
    ACT_SET_TEXTS_B = 0x40073,
    ACT_SET_TEXTS_ALL = 0x40076,
    ACT_SET_VALUE_TEXTS = 0x40079,
    ACT_CLEAR_VALUE_TEXTS = 0x4007a,
};

// "ACT_READ_VALUE" for a known code, "0x12345" for any other.
std::string RequestName(int32_t code);

// Reads a code from its name ("ACT_READ_VALUE") or a number ("0x40030"); false when it is neither.
bool ParseRequestCode(const std::string& text, int32_t& code);

} // namespace host
