#include "calibsets/Calibsets.h"

#include <cstdio>

namespace bench
{

namespace
{

constexpr int32_t kConfigId = 0x100, kLimitsId = 0x101, kOrderId = 0x102, kMeasurementsId = 0x103;
// Module m's record, map, variable and description object from these ids + m.
constexpr int32_t kRecordId = 0x1000, kMapId = 0x2000, kVariableId = 0x3000, kObjectId = 0x4000;
// The engine variables the modules take as scale inputs, and the measurement of the
// measurement-input table with its raw value.
constexpr int32_t kInputId = 0x5000, kMeasurementId = 0x6000, kRawId = 0x6001;
constexpr int kInputs = 8;

// A module of each calculation type as a calibration engineer sets it: its configuration word,
// its first value and whether it takes a horizontal input beside the vertical one.
struct TypeSetup
{
    uint16_t word;
    uint16_t first;
    bool horizontal;
};
constexpr TypeSetup kTypes[] = {
    {0x0001, 0, true}, {0x8002, 10, false}, {0x0004, 0, false}, {0x8008, 0, true},  {0x0010, 0, true},
    {0x2020, 0, true}, {0x8040, 1, false},  {0x0080, 0, false}, {0x8100, 1, false}, {0x0200, 0, false},
};

// Word 0 is the size; the scale inputs low half first.
std::vector<uint16_t> Record(const TypeSetup& type, int32_t vertical, int32_t horizontal)
{
    return host::Sized16({2, 6, 8, type.word, type.first, 0, uint16_t(vertical & 0xFFFF),
                          uint16_t(vertical >> 16), uint16_t(horizontal & 0xFFFF),
                          horizontal ? uint16_t(horizontal >> 16) : uint16_t(0xFFFF)});
}

// Every type's cells from 0 to 0xFFFF (0x7FFF for the average's coefficient), eight modules each.
std::vector<uint32_t> Limits()
{
    std::vector<uint32_t> body;
    for (int t = 1; t <= 10; ++t)
        body.insert(body.end(), {0, t == 2 ? 0x7FFFu : 0xFFFFu, 8});
    return body;
}

// The module's variable carries its number in hexadecimal after the first underscore.
std::string VariableName(int m)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "PIL_%X", static_cast<unsigned>(m));
    return hex;
}

void AddModule(host::Calibset& set, int m)
{
    const std::string suffix = std::to_string(m);
    const TypeSetup& type = kTypes[m % 10];
    const int32_t vertical = kInputId + m % kInputs;
    const int32_t horizontal = type.horizontal ? kInputId + (m + 1) % kInputs : 0;
    host::Object& record =
        set.Add(host::Object::Of("PIL_CNF_" + suffix, kRecordId + m, Record(type, vertical, horizontal)));
    record.flags = kClassFlags;
    record.text = "Pilot module " + suffix;
    record.textsAll = {record.text};
    host::Object& map = set.Add(host::Object::Of("MAP_PIL_" + suffix, kMapId + m, int32_t{0}));
    map.kind = host::Kind::Map;
    map.textsAll = {"Pilot map " + suffix};
    host::Object& variable = set.Add(host::Object::Of(VariableName(m), kVariableId + m, int32_t{0}));
    variable.text = "Pilot value " + suffix;
    variable.textsAll = {variable.text};
    set.Add(host::Object::Of("TXT_PIL_" + suffix, kObjectId + m, std::string()));
}

// One measurement of the measurement inputs, on an analog channel, replaced by nothing.
std::vector<uint16_t> MeasurementInputs()
{
    return host::Sized16({uint16_t(kMeasurementId), 0, uint16_t(kRawId), 0, 0, 0xFFFF, 0x0101, 0, 0, 0, 0, 0,
                          0, 0xFFFF, 0, 0xFFFF});
}

} // namespace

std::string BuildVyrPil(host::Calibset& set, int modules)
{
    for (const char* list : {"VALUSER_LSTSEL", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC"})
        set.userValues[list] = 0x10;
    for (int k = 0; k < kInputs; ++k)
    {
        host::Object& input =
            set.Add(host::Object::Of("ENG_INPUT_" + std::to_string(k), kInputId + k, int32_t{0}));
        input.text = "Engine input " + std::to_string(k);
        input.attr10 = 1;
        input.categoryMask = 0x10;
    }
    std::vector<uint32_t> config{kLimitsId, kOrderId, kMeasurementsId};
    std::vector<uint16_t> order;
    for (int m = 0; m < modules; ++m)
    {
        AddModule(set, m);
        config.insert(config.end(), {uint32_t(kRecordId + m), uint32_t(kMapId + m), uint32_t(kVariableId + m),
                                     uint32_t(kObjectId + m), 0xE3FF});
        order.push_back(static_cast<uint16_t>(m));
    }
    set.Add(host::Object::Of("TAB_CNFPIL", kConfigId, host::Sized32(config)));
    set.Add(host::Object::Of("TAB_LIMPIL", kLimitsId, host::Sized32(Limits())));
    set.Add(host::Object::Of("TAB_ORDPIL", kOrderId, host::Sized16(order))).flags = kClassFlags;
    set.Add(host::Object::Of("TAB_CNFSEN", kMeasurementsId, MeasurementInputs())).flags = kClassFlags;
    set.Add(host::Object::Of("MES_WATER", kMeasurementId, int32_t{0})).text = "Water temperature";
    set.Add(host::Object::Of("RAW_WATER", kRawId, int32_t{0}));
    return "TAB_CNFPIL";
}

} // namespace bench
