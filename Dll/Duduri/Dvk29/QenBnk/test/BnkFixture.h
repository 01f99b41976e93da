#pragma once

// A host session with QenBnk loaded over a Calibset holding its configuration (two pairs of
// maps), a rule text, the measurement-input, command and engine configuration tables and the
// variables the rules name, and the ways the tests drive it.

#include "Framework/Tables/MeasurementInputTable.h"

#include "host/Testing.h"

#include <string>
#include <utility>
#include <vector>

namespace bnktest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kInA = 0x00120010, kInB = 0x00120011, kVarA = 0x00120020, kVarB = 0x00120021,
                         kVarC = 0x00120022;

// A map of two columns and one row: size, nx, ny, flags, four more header words, the axes and values.
inline std::vector<uint16_t> MapWords(uint16_t value, std::vector<uint16_t> xAxis = {10, 20})
{
    std::vector<uint16_t> body{static_cast<uint16_t>(xAxis.size()), 1, 0, 0, 0, 0, 0, 0};
    body.insert(body.end(), xAxis.begin(), xAxis.end());
    body.push_back(5);
    for (size_t k = 0; k < xAxis.size(); ++k)
        body.push_back(value);
    return Sized16(body);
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

// The engine table (68 bytes) with its two-banks word.
inline std::vector<uint16_t> EngineTable(uint16_t banks)
{
    std::vector<uint16_t> body(33, 0);
    body[6] = banks;
    return Sized16(body);
}

class BnkTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        bnk = &host.Load("QenBnk");
        host.calibset.Add(Object::Of("CNF_BNK", 0x99, Config({0x300, 0x301, 0x302, 0x303})));
        host.calibset.Add(
            Object::Of("TXT_BNKRULES", 0x201, std::string("CN0 = IN_A DAT = MAP_X DAT = VAR_A DAT = VAR_B")));
        host.calibset.Add(Object::Of("TAB_SENBNK", 0x202, Sensors({{kInA, true}, {kInB, true}}))).flags =
            kClassChecked;
        host.calibset.Add(Object::Of("TAB_CMDBNK", 0x203, Sized16({0x2000, 0x10, 0})));
        host.calibset.Add(Object::Of("TAB_CNFENG", 0x204, EngineTable(3)));
        const std::vector<std::pair<const char*, uint16_t>> maps{
            {"MAP_A_0", 1}, {"MAP_A_1", 2}, {"MAP_B_0", 3}, {"MAP_B_1", 3}};
        for (size_t k = 0; k < maps.size(); ++k)
        {
            Object& map = host.calibset.Add(
                Object::Of(maps[k].first, static_cast<int32_t>(0x300 + k), MapWords(maps[k].second)));
            map.kind = Kind::Map;
            map.attr10 = 1;
            map.textsA = {std::string("Title ") + maps[k].first};
            map.textsB = {std::string("Help ") + maps[k].first};
            bnk->Watch(maps[k].first, "VALDATBNK");
        }
        host.calibset.Add(Object::Of("MAP_X", 0x310, MapWords(0))).kind = Kind::Map;
        for (const auto& [name, id] : std::vector<std::pair<const char*, int32_t>>{
                 {"IN_A", kInA}, {"IN_B", kInB}, {"VAR_A", kVarA}, {"VAR_B", kVarB}, {"VAR_C", kVarC}})
            host.calibset.Add(Object::Of(name, id, 0));
        bnk->Watch("TAB_SENBNK", "SENSETBNK");
        bnk->Watch("TAB_CMDBNK", "CMDSETBNK");
        bnk->Watch("TAB_CNFENG", "ENGSETBNK");
    }

    // The configuration: the rule text, the three tables, then the pairs' identifiers.
    static std::vector<uint32_t> Config(std::vector<uint32_t> pairs)
    {
        std::vector<uint32_t> body{0x201, 0x202, 0x203, 0x204};
        body.insert(body.end(), pairs.begin(), pairs.end());
        return Sized32(body);
    }

    void Open(uint32_t index = 9)
    {
        bnk->Open(index, "CNF_BNK");
        EchoTextWrites(index);
        Forget();
    }

    // The host's notifications of the module's text list writes, which the stand-in does not send.
    void EchoTextWrites(uint32_t index)
    {
        for (const auto& request : host.log.Of(ACT_SET_TEXTS_A))
            bnk->Call("TITDATBNK", index, request.name);
        for (const auto& request : host.log.Of(ACT_SET_TEXTS_B))
            bnk->Call("HLPDATBNK", index, request.name);
    }

    std::vector<uint16_t> Words(const std::string& name)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(name).value);
    }

    host::Module* bnk = nullptr;
};

} // namespace bnktest
