// Reads arbitrary words as the limiter module's configuration and limiter table: an accepted
// configuration has its allowed targets, and an upgraded table always has the current layout
// with its directory.
#include "VyrLim/LimConfiguration.h"
#include "VyrLim/LimTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint16_t> table(size / 2);
    if (!table.empty())
        std::memcpy(table.data(), data, table.size() * 2);
    std::vector<uint32_t> words(size / 4);
    if (!words.empty())
        std::memcpy(words.data(), data, words.size() * 4);

    if (const auto copy = LimConfigurationCopy(words))
    {
        const uint16_t allowed = LimAllowedTargets(*copy);
        if (allowed < 1 || allowed > 3)
            std::abort();
        LimConfigId(*copy, LIM_ID_OTHER);
    }
    if (const auto upgraded = UpgradedLimiterTable(table))
        if (!IsLimiterLayout(*upgraded) || !HasLimiterDirectory(*upgraded))
            std::abort();
    for (size_t word = 0; word <= table.size(); ++word)
        LimWord(table, word);
    HasLimiterDirectory(table);
    return 0;
}
