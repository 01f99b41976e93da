#pragma once

// A host session with VyrPmf loaded over a Calibset holding its configuration, the fuel pressure
// table, the measurement-input and command configurations, the ten PID maps and the nine
// variables the module names, and the ways the tests drive it.

#include "PmfControls.h"

#include "Framework/Tables/MeasurementInputTable.h"

#include "host/Testing.h"

#include <plat/Constants.h>

#include <array>
#include <string>
#include <vector>

namespace pmftest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kRpm = 0x00120001, kHFuel0 = 0x00120002, kHFuel1 = 0x00120003, kLFuel0 = 0x00120004,
                         kLFuel1 = 0x00120005, kDifH0 = 0x00120006, kDifH1 = 0x00120007, kDifL0 = 0x00120008,
                         kDifL1 = 0x00120009, kOther = 0x0012000A;
// The ten PID maps in the configuration's order: Differential rail 0 and 1, Integral, third,
// fourth, fifth.
inline const std::array<std::string, 10> kMaps{"MAP_DIF_0", "MAP_DIF_1", "MAP_INT_0", "MAP_INT_1",
                                               "MAP_P3_0",  "MAP_P3_1",  "MAP_P4_0",  "MAP_P4_1",
                                               "MAP_P5_0",  "MAP_P5_1"};
inline const std::vector<uint16_t> kMapWords = Sized16({1, 1, 0, 0, 0, 0, 0, 0, 10, 20, 5});

// The fuel pressure table with its two inputs; 0 is the pressure difference (0, 0xFFFF).
inline std::vector<uint16_t> FuelTable(int32_t differential = 0, int32_t integral = 0,
                                       std::vector<uint16_t> header = {2, 3, 5})
{
    for (int32_t id : {differential, integral})
    {
        const auto value = static_cast<uint32_t>(id == 0 ? 0xFFFF0000u : static_cast<uint32_t>(id));
        header.push_back(static_cast<uint16_t>(value & 0xFFFF));
        header.push_back(static_cast<uint16_t>(value >> 16));
    }
    return Sized16(header);
}

inline std::vector<uint16_t> Commands(std::vector<uint16_t> codes)
{
    std::vector<uint16_t> words;
    for (uint16_t code : codes)
        words.insert(words.end(), {code, 0x10, 0});
    return Sized16(words);
}

// Measurement inputs of the given variables, each connected (analogue channel) or not.
inline std::vector<uint16_t> Sensors(std::vector<std::pair<int32_t, bool>> inputs)
{
    std::vector<MeasurementInput> records;
    for (const auto& [id, connected] : inputs)
    {
        MeasurementInput input;
        input.measurementId = static_cast<uint32_t>(id);
        input.channel = connected ? 0x300 : NO_CHANNEL;
        records.push_back(input);
    }
    return MeasurementInputWords(records);
}

class PmfTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        pmf = &host.Load("VyrPmf");
        std::vector<uint32_t> config{0x101, 0x102, 0x103};
        for (uint32_t k = 0; k < kMaps.size(); ++k)
            config.push_back(0x110 + k);
        host.calibset.Add(Object::Of("TAB_CNFPMF", 0x99, Sized32(config)));
        host.calibset.Add(Object::Of("TAB_SENPMF", 0x101, Sensors({{kHFuel0, true}}))).flags = kClassChecked;
        host.calibset.Add(Object::Of("TAB_CMDPMF", 0x102, Commands({0x2006}))).flags = kClassChecked;
        Object& table = host.calibset.Add(Object::Of("TAB_PMF", 0x103, FuelTable()));
        table.flags = kClassChecked;
        table.text = "Fuel pressure table";
        for (uint32_t k = 0; k < kMaps.size(); ++k)
        {
            Object& map = host.calibset.Add(Object::Of(kMaps[k], static_cast<int32_t>(0x110 + k), kMapWords));
            map.kind = Kind::Map;
            map.text = "Title " + kMaps[k];
        }
        for (const auto& [name, id] : std::vector<std::pair<const char*, int32_t>>{{"ENGINE_RPMMES_0", kRpm},
                                                                                   {"PRS_HFUEL_0", kHFuel0},
                                                                                   {"PRS_HFUEL_1", kHFuel1},
                                                                                   {"PRS_LFUEL_0", kLFuel0},
                                                                                   {"PRS_LFUEL_1", kLFuel1},
                                                                                   {"DIF_PRSHFUEL_0", kDifH0},
                                                                                   {"DIF_PRSHFUEL_1", kDifH1},
                                                                                   {"DIF_PRSLFUEL_0", kDifL0},
                                                                                   {"DIF_PRSLFUEL_1", kDifL1},
                                                                                   {"OTHER_VAR", kOther}})
            host.calibset.Add(Object::Of(name, id, 0)).text = std::string("Title ") + name;
        host.calibset.actionTargets["ACT"] = "MAP_DIF_0";
        pmf->Watch("TAB_PMF", "VALSETPMF");
        pmf->Watch("TAB_SENPMF", "SENSETPMF");
        pmf->Watch("TAB_CMDPMF", "CMDSETPMF");
        for (const std::string& map : kMaps)
            pmf->Watch(map, "MAPSETPMF");
    }

    void Open(uint32_t index = 9)
    {
        pmf->Open(index, "TAB_CNFPMF");
        Forget();
    }

    std::vector<std::string> ReportRows() const { return HostTest::ReportRows(IDD_REPORT, IDC_REPORT_LIST); }

    // The horizontal inputs the host holds for the ten maps.
    std::vector<int32_t> Inputs()
    {
        std::vector<int32_t> inputs;
        for (const std::string& map : kMaps)
            inputs.push_back(host.calibset.At(map).horizontalInput);
        return inputs;
    }

    std::vector<uint16_t> Words(const std::string& name)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(name).value);
    }

    host::Module* pmf = nullptr;
};

} // namespace pmftest
