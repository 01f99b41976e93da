#include "calibsets/Calibsets.h"

#include <array>

namespace bench
{

namespace
{

constexpr int32_t kConfigId = 0x100, kSummaryId = 0x101, kInputsId = 0x102, kBankId = 0x103;
constexpr int32_t kFlywheelId = 0x104;
// Apart by 0x10000, so that the identifiers of the most outputs VyrCmd accepts never meet.
constexpr int32_t kRecordId = 0x10000, kDescriptionId = 0x20000, kMapId = 0x30000, kValueId = 0x40000;
constexpr uint32_t kNoTwin = 0xFFFF;
// The codes an output without twin may take.
constexpr std::array<uint32_t, 8> kAllowed{0x7, 0, 0x01FFE3FF, 0, 0x3, 0, 0x1, 0};

struct Output
{
    uint16_t code;
    uint16_t mode;
    uint16_t parameter;
    bool mapped; // commanded through a map and its value
};

// Output 0 drives the bank 1 intake camshaft (its phase sensor is in the flywheel table); the
// others cycle through 100 Hz PWM and ON/OFF commands with their maps, and unused outputs.
Output OutputAt(int i)
{
    if (i == 0)
        return {0x2002, 0, 100, false};
    switch (i % 3)
    {
    case 0:
        return {0x2000, 0x8000, 100, true};
    case 1:
        return {0x1001, 0, 0, true};
    default:
        return {0x0001, 0, 0, false};
    }
}

std::vector<uint16_t> CommandRecord(const Output& o)
{
    return {40, 4, 7, 9, 11, 13, o.code, o.mode, 0, 0, 0, 0, 0, 0, 0, 0, o.parameter, 0, 0, 0};
}

void AddOutput(host::Calibset& set, std::vector<uint32_t>& words, int i)
{
    const Output o = OutputAt(i);
    const auto n = static_cast<uint32_t>(i);
    const uint32_t map = o.mapped ? kMapId + n : 0, value = o.mapped ? kValueId + n : 0;
    words.insert(words.end(), {kRecordId + n, map, 0, value, 0, kDescriptionId + n, 0xC000});
    words.insert(words.end(), kAllowed.begin(), kAllowed.end());
    words.insert(words.end(), {kNoTwin, 100, 1000, 100});

    const std::string suffix = std::to_string(i);
    host::Object& record = set.Add(host::Object::Of("TAB_CMD_" + suffix, kRecordId + i, CommandRecord(o)));
    record.flags = kClassFlags;
    record.text = "Output " + std::to_string(i + 1);
    set.Add(host::Object::Of("TXT_CMD_" + suffix, kDescriptionId + i, std::string()));
    if (!o.mapped)
        return;
    set.Add(host::Object::Of("MAP_CMD_" + suffix, kMapId + i, host::Sized16({}))).kind = host::Kind::Map;
    set.Add(host::Object::Of("VAL_CMD_" + suffix, kValueId + i, int32_t{0}));
}

} // namespace

std::string BuildVyrCmd(host::Calibset& set, int outputs)
{
    for (const char* list : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL",
                             "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC"})
        set.userValues[list] = 0x10;
    std::vector<uint32_t> words{0, 0, kSummaryId, kInputsId, kBankId};
    for (int i = 0; i < outputs; ++i)
        AddOutput(set, words, i);
    words[0] = static_cast<uint32_t>(4 * words.size());
    set.Add(host::Object::Of("TAB_CNFCMD", kConfigId, words));
    set.Add(host::Object::Of("TAB_CMDSUM", kSummaryId, host::Sized16({})));
    set.Add(host::Object::Of("TAB_CNFSEN", kInputsId, host::Sized16({})));
    set.Add(host::Object::Of("VAL_BANK", kBankId, int32_t{1}));
    // The phase sensor of the bank 1 intake camshaft.
    std::vector<uint16_t> flywheel(17, 0);
    flywheel[0] = 34;
    flywheel[1] = 0x3C3A;
    flywheel[13] = 1;
    set.Add(host::Object::Of("TAB_CNFVLM", kFlywheelId, flywheel));
    return "TAB_CNFCMD";
}

// The same outputs, each with a record of the wrong structure, so that the check reports every one
// of them in a slot of its own.
std::string BuildVyrCmdReported(host::Calibset& set, int outputs)
{
    const std::string object = BuildVyrCmd(set, outputs);
    for (host::Object& record : set.objects)
        if (record.name.rfind("TAB_CMD_", 0) == 0)
            std::get<std::vector<uint16_t>>(record.value)[1] = 5;
    return object;
}

} // namespace bench
