#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The limiter configuration object: eight 32-bit words (32 bytes): its size, the identifiers of
// the limiter table, of the cutoff, permission, modification and sliding speed maps and of one
// more object, then the allowed limiter targets in the low half of word 7. The module keeps it as
// 16-bit words: the size 28, the six identifiers as pairs (low half first), the allowed targets.
inline constexpr size_t LIM_CONFIG_WORDS32 = 8;
inline constexpr size_t LIM_CONFIG_WORDS = 14;
inline constexpr size_t LIM_CONFIG_ALLOWED = 13;

// Which identifier of the configuration (32-bit words 1 to 6).
enum LimConfigWord : size_t
{
    LIM_ID_TABLE = 1,
    LIM_ID_CUTOFF_MAP = 2,
    LIM_ID_PERMISSION_MAP = 3,
    LIM_ID_MODIFICATION_MAP = 4,
    LIM_ID_SLIDING_MAP = 5,
    LIM_ID_OTHER = 6,
};

// The 16-bit copy of a configuration read as 32-bit words; none when it is not 32 bytes or its
// allowed targets are not 1, 2 or 3.
std::optional<std::vector<uint16_t>> LimConfigurationCopy(std::span<const uint32_t> words);
// Identifier `which` of the copy.
int32_t LimConfigId(std::span<const uint16_t> copy, LimConfigWord which);
// The allowed targets of the copy (0 past its end).
uint16_t LimAllowedTargets(std::span<const uint16_t> copy);
