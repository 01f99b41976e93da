#include "Framework/Tables/CommandConfigTable.h"

namespace
{

constexpr size_t RECORD_WORDS = 3;

} // namespace

bool ReadCommandConfigTable(std::span<const uint16_t> words, std::vector<CommandConfigEntry>& entries)
{
    entries.clear();
    if (words.empty() || words[0] != 2 * words.size() || (words.size() - 1) % RECORD_WORDS != 0)
        return false;
    for (size_t w = 1; w + 2 < words.size(); w += RECORD_WORDS)
        entries.push_back({words[w], (uint32_t{words[w + 2]} << 16) | words[w + 1]});
    return true;
}
