#pragma once

// A host session with VyrDep loaded over a Calibset of two recording channels (recording tables
// TAB_DEP0 and TAB_DEP1, pilot maps MAP_DEP0 and MAP_DEP1) and two variables to record or to
// condition on, and the ways the tests drive it.

#include "DepControls.h"

#include "Framework/test/StrategyModuleTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace deptest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kSel = 0x1;
inline constexpr int32_t kInA = 0x00120034, kInB = 0x00120035;
inline constexpr uint16_t kMin = 0x4000, kMax = 0x8000;

inline std::string TableName(size_t channel)
{
    return "TAB_DEP" + std::to_string(channel);
}
inline std::string MapName(size_t channel)
{
    return "MAP_DEP" + std::to_string(channel);
}

// A recording table: its flags, the data and the condition (-1 none, stored 0, 0xFFFF), the
// four delays and the result words 13 to 20.
struct Recording
{
    uint16_t flags = 0;
    int32_t data = -1;
    int32_t condition = -1;
    std::vector<uint16_t> delays{0, 0, 0, 0};
    std::vector<uint16_t> results{0, 0, 0, 0, 0, 0, 0, 0};

    std::vector<uint16_t> Words() const
    {
        std::vector<uint16_t> body{2, 8, 10, flags};
        body.insert(body.end(), delays.begin(), delays.end());
        for (int32_t id : {data, condition})
        {
            const auto value = id == -1 ? 0xFFFF0000u : static_cast<uint32_t>(id);
            body.insert(body.end(),
                        {static_cast<uint16_t>(value & 0xFFFF), static_cast<uint16_t>(value >> 16)});
        }
        body.insert(body.end(), results.begin(), results.end());
        return Sized16(body);
    }
};

// A pilot map of nx columns of ny values, axes 1, 2, ... on both.
inline std::vector<uint16_t> PilotMap(uint16_t nx, uint16_t ny, std::vector<uint16_t> values,
                                      uint16_t flags = 0)
{
    std::vector<uint16_t> body{nx, ny, flags, 4, 5, 6, 7, 8};
    for (uint16_t k = 1; k <= nx; ++k)
        body.push_back(k);
    for (uint16_t k = 1; k <= ny; ++k)
        body.push_back(k);
    body.insert(body.end(), values.begin(), values.end());
    return Sized16(body);
}
// Maps of each recording mode, without second condition.
inline std::vector<uint16_t> MaximumMap()
{
    return PilotMap(2, 1, {0, 9});
}
inline std::vector<uint16_t> MinimumMap()
{
    return PilotMap(2, 1, {9, 0});
}

// The configuration words of channels (table id, map id, alarm options).
inline std::vector<uint32_t> Config(const std::vector<std::vector<uint32_t>>& channels)
{
    std::vector<uint32_t> words;
    for (const auto& channel : channels)
        words.insert(words.end(), channel.begin(), channel.end());
    return Sized32(words);
}

class DepTest : public StrategyModuleTest
{
protected:
    DepTest() : StrategyModuleTest(IDD_REPORT, IDC_REPORT_LIST) {}

    void SetUp() override
    {
        dep = &LoadModule("VyrDep", "CNF_DEP");
        host.calibset.Add(Object::Of("CNF_DEP", 0x99, Config({{0x200, 0x201, 3}, {0x210, 0x211, 3}})));
        AddChannel(0, Recording{kMax, kInA}.Words(), MaximumMap());
        AddChannel(1, Recording{}.Words(), PilotMap(1, 1, {0}));
        AddVariable("IN_A", kInA, kSel, "Input A").range = std::pair{-100, 100};
        AddVariable("IN_B", kInB, kSel, "Input B");
        SetStandardUserLists(kSel);
    }

    void AddChannel(size_t channel, std::vector<uint16_t> table, std::vector<uint16_t> map)
    {
        const auto id = static_cast<int32_t>(0x200 + 0x10 * channel);
        Object& recording = host.calibset.Add(Object::Of(TableName(channel), id, table));
        recording.flags = kClassChecked;
        recording.text = "Recording " + std::to_string(channel);
        Object& pilot = host.calibset.Add(Object::Of(MapName(channel), id + 1, map));
        pilot.kind = Kind::Map;
        pilot.flags = kClassChecked;
        pilot.text = "Pilot map " + std::to_string(channel);
        dep->Watch(TableName(channel), "VALSETDEP");
        dep->Watch(MapName(channel), "VALSETDEP");
    }

    void SetTable(size_t channel, const std::vector<uint16_t>& words)
    {
        host.calibset.At(TableName(channel)).value = words;
    }
    void SetMap(size_t channel, const std::vector<uint16_t>& words)
    {
        host.calibset.At(MapName(channel)).value = words;
    }

    std::pair<int32_t, int32_t> Bound(size_t channel)
    {
        const Object& map = host.calibset.At(MapName(channel));
        return {map.verticalInput, map.horizontalInput};
    }
    // The error marks sent on a channel's table, in order.
    std::vector<int32_t> Marks(size_t channel) const
    {
        std::vector<int32_t> marks;
        for (const auto& request : host.log.Of(ACT_SET_ERROR_MARK, TableName(channel)))
            marks.push_back(request.payload.integer);
        return marks;
    }

    host::Module* dep = nullptr;
};

} // namespace deptest
