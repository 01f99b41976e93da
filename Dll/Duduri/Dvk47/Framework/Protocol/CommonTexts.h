#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The string ids of the action protocol's messages in the modules built on 17000 (ProtocolTexts
// gives them to the protocol; a module with other ids gives its own).
enum ProtocolTextId : uint32_t
{
    IDS_PROTOCOL_ACTION_RUNNING = 17010,
    IDS_PROTOCOL_FINAL_TRANSMISSION_ERROR = 17012,
    IDS_PROTOCOL_ACTION_ABORTED = 17013,
    IDS_PROTOCOL_MAJOR_ERROR = 17014,
    IDS_PROTOCOL_FORMAT_UNKNOWN = 17015,
    IDS_PROTOCOL_NOT_RECEIVED = 17016,
    IDS_PROTOCOL_REPORT_TITLE = 17300,
    IDS_PROTOCOL_RESET_FAILED = 18100,
    IDS_PROTOCOL_RESET_QUESTION = 18101,
    IDS_PROTOCOL_RESET_NOTICE = 18102,
};

// The texts of the host link and of the action protocol that every module carries under the
// same ids, for the module's bundle.
struct CommonTextForm
{
    uint32_t base = 17000;                  // 30000 in the display modules
    const wchar_t* busyWord = L"action";    // the second line of the busy refusal: "... An other <word> ..."
    const wchar_t* abortedWord = L"Action"; // the second line of the connection refusal: "<Word> aborted"
};

// Failed requests (base + 0 to 6) and the action messages (base + 10 to 13).
void AddCommonTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings, const CommonTextForm& form = {});

// The begin refused for data not received and the machine reset texts.
void AddProtocolTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings);
