#pragma once

// A host session with VyrTur loaded, a configuration CNF_TUR of two packs (TAB_TURPACK_A and
// TAB_TURPACK_B, five maps each), variables of the selectable, scale-input and pilot classes,
// and the ways the tests drive it.

#include "../TurControls.h"

#include "Framework/test/StrategyModuleTest.h"
#include "host/ControlViews.h"

#include <plat/ComboBox.h>

#include <string>
#include <vector>

namespace turtest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kSel = 0x1, kPil = 0x8, kRme = 0x20;
inline constexpr int32_t kBoost = 0x00130041, kRpm = 0x00130042, kPilot = 0x00130043;
inline const std::vector<std::string> kPacks{"TAB_TURPACK_A", "TAB_TURPACK_B"};

inline std::string MapName(size_t pack, size_t map)
{
    return "MAP_TUR" + std::string(1, static_cast<char>('A' + pack)) + std::to_string(map);
}

// A pack table body after its size word: the directory, then the ten inputs (none unless given,
// by input number 0 to 9 in table order).
inline std::vector<uint16_t> PackBody(std::vector<std::pair<size_t, int32_t>> inputs = {})
{
    std::vector<uint16_t> body{10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
    for (int k = 0; k < 10; ++k)
        body.insert(body.end(), {0, 0xFFFF});
    for (const auto& [k, id] : inputs)
    {
        body[11 + 2 * k] = static_cast<uint16_t>(id & 0xFFFF);
        body[12 + 2 * k] = static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16);
    }
    return body;
}

class TurTest : public StrategyModuleTest
{
protected:
    TurTest() : StrategyModuleTest(IDD_REPORT, IDC_REPORT_LIST) {}

    void SetUp() override
    {
        tur = &LoadModule("VyrTur", "CNF_TUR");
        std::vector<uint32_t> config;
        for (size_t p = 0; p < kPacks.size(); ++p)
        {
            for (size_t j = 0; j < 5; ++j)
            {
                const int32_t id = static_cast<int32_t>(0x801 + 0x10 * p + j);
                config.push_back(static_cast<uint32_t>(id));
                Object& map = host.calibset.Add(Object::Of(MapName(p, j), id, 0));
                map.kind = Kind::Map;
            }
            const int32_t tableId = static_cast<int32_t>(0x806 + 0x10 * p);
            config.push_back(static_cast<uint32_t>(tableId));
            Object& table =
                host.calibset.Add(Object::Of(kPacks[p], tableId, Sized16(PackBody({{0, kBoost}}))));
            table.flags = kClassChecked;
            table.text = std::string("Turbo pack ") + static_cast<char>('a' + p);
            tur->Watch(kPacks[p], "VALSETTUR");
        }
        host.calibset.Add(Object::Of("CNF_TUR", 0x800, Sized32(config)));
        AddVariable("BOOST_PRESSURE", kBoost, kSel, "Boost pressure");
        AddVariable("ENGINE_RPM", kRpm, kRme, "Engine speed");
        AddVariable("PILOT_DUTY", kPilot, kPil, "Pilot duty");
        const std::vector<std::pair<const char*, int32_t>> lists{
            {"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTSXC", 0x2},  {"VALUSER_LSTSYC", 0x4},
            {"VALUSER_LSTPIL", kPil}, {"VALUSER_LSTPID", 0x10}, {"VALUSER_LSTRME", kRme},
            {"VALUSER_LSTRXC", 0x40}, {"VALUSER_LSTRYC", 0x80}};
        SetUserLists(lists);
    }

    void SetPack(size_t p, std::vector<uint16_t> body) { host.calibset.At(kPacks[p]).value = Sized16(body); }

    std::vector<uint16_t> Pack(size_t p)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(kPacks[p]).value);
    }
    size_t Checks(size_t p) const { return host.log.Of(ACT_SET_ERROR_MARK, kPacks[p]).size(); }

    // The inputs told to pack p's maps, "V<map> <id>" and "H<map> <id>" in the order sent.
    std::vector<std::string> Told(size_t p) const
    {
        std::vector<std::string> told;
        for (const Request& request : host.log.All())
            for (size_t j = 0; j < 5; ++j)
                if (request.name == MapName(p, j) && (request.code == ACT_SET_MAP_VERTICAL_INPUT ||
                                                      request.code == ACT_SET_MAP_HORIZONTAL_INPUT))
                    told.push_back((request.code == ACT_SET_MAP_VERTICAL_INPUT ? "V" : "H") +
                                   std::to_string(j) + " " + std::to_string(request.payload.integer));
        return told;
    }

    Module* tur = nullptr;
};

} // namespace turtest
