#include "PackTable.h"

#include <algorithm>

namespace
{

constexpr size_t kOldWords = 26;
const std::vector<uint16_t> kOldDirectory{8, 9, 11, 13, 15, 17, 19, 21, 23};
// The maps' vertical inputs in table order are those of maps 3, 2, 1, 0, 4.
constexpr std::array<size_t, PACK_MAP_COUNT> kVerticalWord{24, 20, 16, 12, 28};

} // namespace

const std::vector<uint16_t> kPackDirectory{10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};

bool IsPackLayout(std::span<const uint16_t> table)
{
    return table.size() == PACK_TABLE_WORDS && table[0] == PACK_TABLE_WORDS * 2;
}

bool HasPackDirectory(std::span<const uint16_t> table)
{
    return table.size() > kPackDirectory.size() &&
           std::equal(kPackDirectory.begin(), kPackDirectory.end(), table.begin() + 1);
}

std::optional<std::vector<uint16_t>> UpgradedPackTable(const std::vector<uint16_t>& table,
                                                       const std::vector<uint16_t>& kept)
{
    if (table.size() != kOldWords || table[0] != kOldWords * 2 ||
        !std::equal(kOldDirectory.begin(), kOldDirectory.end(), table.begin() + 1))
        return std::nullopt;
    std::vector<uint16_t> upgraded(PACK_TABLE_WORDS, 0);
    upgraded[0] = PACK_TABLE_WORDS * 2;
    std::copy(kPackDirectory.begin(), kPackDirectory.end(), upgraded.begin() + 1);
    std::copy(table.begin() + 10, table.end(), upgraded.begin() + PACK_FIRST_INPUT);
    for (size_t word = 28; word < PACK_TABLE_WORDS; ++word)
        upgraded[word] = word < kept.size() ? kept[word] : 0;
    return upgraded;
}

size_t PackVerticalWord(size_t map)
{
    return kVerticalWord.at(map % PACK_MAP_COUNT);
}
