#pragma once

#include "Framework/Protocol/ModuleInstance.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The objects of one channel, in the order of its record in the module descriptor.
enum ChannelObject : size_t
{
    OBJ_INPUT,
    OBJ_VARIABLE_1,
    OBJ_VARIABLE_2,
    OBJ_TABLE,
    OBJ_MIN_MAP,
    OBJ_MAX_MAP,
    OBJ_ACM,
    OBJ_DCM,
    OBJ_TVD,
    OBJ_TMD,
    OBJ_TVF,
    CHANNEL_OBJECTS,
};

// The channel table: 19 words, fixed marks in words 1 to 5, the four scale input pairs, then the
// five words the mirrored variables hold.
inline constexpr size_t CHANNEL_TABLE_BYTES = 38;
inline constexpr size_t MIN_VERTICAL_PAIR = 6;
inline constexpr size_t MIN_HORIZONTAL_PAIR = 8;
inline constexpr size_t MAX_VERTICAL_PAIR = 10;
inline constexpr size_t MAX_HORIZONTAL_PAIR = 12;

// The word of the channel table that a mirrored variable holds.
inline constexpr size_t MirrorWord(ChannelObject mirror)
{
    switch (mirror)
    {
    case OBJ_DCM:
        return 14;
    case OBJ_ACM:
        return 15;
    case OBJ_TVD:
        return 16;
    case OBJ_TMD:
        return 17;
    default:
        return 18;
    }
}

// One speed measurement channel as the module knows it.
struct VitChannel
{
    std::array<std::string, CHANNEL_OBJECTS> names;
    std::array<int32_t, CHANNEL_OBJECTS> ids{};
    std::vector<uint16_t> table;
    int32_t state = CHECK_NOT_RECEIVED;
    // The mirrored variables hold the table's words: set once a check has written them.
    bool mirrorsReady = false;
    // The module wrote this channel's table itself: its next change notification is that echo.
    bool echoPending = false;

    const std::string& Name(ChannelObject k) const { return names[k]; }
};
