// Reads arbitrary words as a turbo pack table and as its kept table: an upgraded table always has
// the current layout with its directory.
#include "VyrTur/PackTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t half = size / 4 * 2;
    std::vector<uint16_t> table(half / 2);
    std::vector<uint16_t> kept((size - half) / 2);
    if (!table.empty())
        std::memcpy(table.data(), data, table.size() * 2);
    if (!kept.empty())
        std::memcpy(kept.data(), data + half, kept.size() * 2);

    if (const auto upgraded = UpgradedPackTable(table, kept))
        if (!IsPackLayout(*upgraded) || !HasPackDirectory(*upgraded))
            std::abort();
    HasPackDirectory(table);
    IsPackLayout(kept);
    for (size_t map = 0; map < PACK_MAP_COUNT; ++map)
        if (PackVerticalWord(map) + 3 >= PACK_TABLE_WORDS)
            std::abort();
    return 0;
}
