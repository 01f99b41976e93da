#include "calibsets/Calibsets.h"

namespace bench
{

namespace
{

constexpr int32_t kConfigId = 0x100, kInputsId = 0x101, kMeasurementInputsId = 0x102, kBankId = 0x103;
constexpr int32_t kChannelsId = 0x104, kCompanionId = 0x105;
constexpr int32_t kMeasurementId = 0x10000, kCompanionVarId = 0x2000, kDescriptionId = 0x3000;
constexpr int32_t kChannelNameId = 0x4000, kMapId = 0x5000;
// One analog pin per measurement, each of its own; every fourth measurement has a conversion map.
constexpr uint16_t kFirstPin = 0x100;

std::vector<uint16_t> OneLineMap()
{
    return {28, 1, 2, 0, 0, 0, 0, 0, 0, 10, 20, 30, 0, 100};
}

std::vector<uint16_t> InputsTable(int measurements)
{
    const auto n = static_cast<uint16_t>(measurements);
    std::vector<uint16_t> t{0, static_cast<uint16_t>(4 * n)};
    for (uint16_t i = 0; i < n; ++i)
    {
        const auto r = static_cast<uint16_t>(4 * n + 2 + 12 * i);
        t.insert(t.end(), {uint16_t(r - 1), uint16_t(r + 3), uint16_t(r + 5), uint16_t(r + 7)});
    }
    for (uint16_t i = 0; i < n; ++i)
        t.insert(t.end(), {i, 1, uint16_t(kFirstPin + i), 0, 0, 0, 0, 0, 0, 0, 0, 0});
    t[0] = static_cast<uint16_t>(2 * t.size());
    return t;
}

} // namespace

std::string BuildVyrSen(host::Calibset& set, int measurements)
{
    for (const char* list : {"VALUSER_LSTSEL", "VALUSER_LSTSIC", "VALUSER_LSTSXC", "VALUSER_LSTSYC",
                             "VALUSER_LSTPIL", "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC",
                             "VALUSER_LSTRYC", "VALUSER_LSTAAN", "VALUSER_LSTARS", "VALUSER_LSTASP"})
        set.userValues[list] = 0x10;
    std::vector<uint32_t> config{0,       0,           0,           kInputsId, kMeasurementInputsId,
                                 kBankId, kChannelsId, kCompanionId};
    std::vector<uint32_t> channels{0};
    std::vector<uint16_t> companion{0};
    for (int i = 0; i < measurements; ++i)
    {
        const std::string suffix = std::to_string(i);
        const bool mapped = i % 4 == 0;
        config.insert(config.end(), {uint32_t(kMeasurementId + i), 0, uint32_t(kCompanionVarId + i),
                                     mapped ? uint32_t(kMapId + i) : 0u, 0, 0, 0,
                                     uint32_t(kDescriptionId + i), 0, 0x003C, 0});
        set.Add(host::Object::Of("MES_" + suffix, kMeasurementId + i, int32_t{0})).text =
            "Measurement " + suffix;
        set.Add(host::Object::Of("VER_" + suffix, kCompanionVarId + i, int32_t{0}));
        set.Add(host::Object::Of("TXT_MES_" + suffix, kDescriptionId + i, std::string()));
        host::Object& pin = set.Add(host::Object::Of("CHN_" + suffix, kChannelNameId + i, int32_t{0}));
        pin.text = "Analog input " + suffix;
        pin.valueText = "Pin " + suffix;
        channels.insert(channels.end(), {uint32_t(kFirstPin + i), uint32_t(kChannelNameId + i)});
        companion.push_back(0);
        if (mapped)
            set.Add(host::Object::Of("MAP_CNV_" + suffix, kMapId + i, OneLineMap())).flags = kClassFlags;
    }
    config[0] = static_cast<uint32_t>(4 * config.size());
    channels[0] = static_cast<uint32_t>(4 * channels.size());
    companion[0] = static_cast<uint16_t>(2 * companion.size());
    set.Add(host::Object::Of("TAB_CNFMES", kConfigId, config));
    set.Add(host::Object::Of("TAB_SENINP", kInputsId, InputsTable(measurements))).flags = kClassFlags;
    set.Add(host::Object::Of("TAB_CNFSEN", kMeasurementInputsId, host::Sized16({})));
    set.Add(host::Object::Of("VAL_BANK", kBankId, int32_t{1}));
    set.Add(host::Object::Of("TAB_SENCHN", kChannelsId, channels));
    set.Add(host::Object::Of("TAB_SENVER", kCompanionId, companion)).flags = kClassFlags;
    return "TAB_CNFMES";
}

} // namespace bench
