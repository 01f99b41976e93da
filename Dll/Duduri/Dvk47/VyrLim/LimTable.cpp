#include "LimTable.h"

#include <algorithm>

namespace
{

constexpr uint16_t kOldFirstWord = 1;
constexpr uint16_t kOldSecondWord = 9;
constexpr size_t kOld24Words = 12;
constexpr size_t kOld26Words = 13;
// What the 24-byte layout lacks of the 26-byte one: the race limiter hysteresis.
constexpr uint16_t kDefaultHysteresis = 500;
constexpr uint16_t kNoInputHigh = 0xFFFF;

bool IsOldLayout(const std::vector<uint16_t>& table, size_t words)
{
    return table.size() == words && table[0] == words * 2 && table[1] == kOldFirstWord &&
           table[2] == kOldSecondWord;
}

} // namespace

const std::array<uint16_t, 8> kLimDirectory{7, 16, 18, 20, 22, 24, 26, 28};

bool IsLimiterLayout(std::span<const uint16_t> table)
{
    return table.size() == LIM_TABLE_WORDS && table[0] == LIM_TABLE_WORDS * 2;
}

bool HasLimiterDirectory(std::span<const uint16_t> table)
{
    return table.size() > kLimDirectory.size() &&
           std::equal(kLimDirectory.begin(), kLimDirectory.end(), table.begin() + 1);
}

void SetLimiterDirectory(std::vector<uint16_t>& table)
{
    for (size_t k = 0; k < kLimDirectory.size() && k + 1 < table.size(); ++k)
        table[k + 1] = kLimDirectory[k];
}

std::optional<std::vector<uint16_t>> UpgradedLimiterTable(const std::vector<uint16_t>& table)
{
    std::vector<uint16_t> old = table;
    if (IsOldLayout(old, kOld24Words))
    {
        old.push_back(kDefaultHysteresis);
        old[0] = kOld26Words * 2;
    }
    if (!IsOldLayout(old, kOld26Words))
        return std::nullopt;
    std::vector<uint16_t> upgraded(LIM_TABLE_WORDS, 0);
    upgraded[0] = LIM_TABLE_WORDS * 2;
    SetLimiterDirectory(upgraded);
    // Old words 3 to 9 are the target and the first six values; 10 and 11 are no longer used.
    std::copy(old.begin() + 3, old.begin() + 10, upgraded.begin() + LIM_TARGET);
    upgraded[LIM_FIRST_VALUE + LIM_VALUE_COUNT - 1] = old[12];
    for (size_t pair = 0; pair < LIM_PAIR_COUNT; ++pair)
        upgraded[LIM_FIRST_PAIR + 2 * pair + 1] = kNoInputHigh;
    return upgraded;
}

uint16_t LimWord(std::span<const uint16_t> table, size_t word)
{
    return word < table.size() ? table[word] : 0;
}
