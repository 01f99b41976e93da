#include "Framework/Tables/CommandConfigTable.h"

#include "Framework/Tables/TableChecks.h"

#include <algorithm>

bool CommandConfigTable::HoldsRecords() const
{
    return !words_.empty() && words_[0] == 2 * words_.size() && (words_.size() - 1) % RECORD_WORDS == 0;
}

size_t CommandConfigTable::Count() const
{
    return words_.empty() ? 0 : (words_.size() - 1) / RECORD_WORDS;
}

std::optional<CommandConfigEntry> CommandConfigTable::Record(size_t k) const
{
    if (k >= Count())
        return std::nullopt;
    const size_t w = 1 + k * RECORD_WORDS;
    return CommandConfigEntry{words_[w], (uint32_t{words_[w + 2]} << 16) | words_[w + 1]};
}

std::vector<CommandConfigEntry> CommandConfigTable::Entries() const
{
    std::vector<CommandConfigEntry> entries;
    for (size_t k = 0; k < Count(); ++k)
        entries.push_back(*Record(k));
    return entries;
}

bool CommandConfigTable::HasCode(std::initializer_list<uint16_t> codes) const
{
    const std::vector<CommandConfigEntry> entries = Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const CommandConfigEntry& entry)
                       { return std::find(codes.begin(), codes.end(), entry.code) != codes.end(); });
}

bool ReadCommandConfigTable(std::span<const uint16_t> words, std::vector<CommandConfigEntry>& entries)
{
    const CommandConfigTable table(words);
    entries = table.HoldsRecords() ? table.Entries() : std::vector<CommandConfigEntry>{};
    return table.HoldsRecords();
}

std::vector<uint16_t> CommandConfigWords(const std::vector<CommandConfigEntry>& entries)
{
    std::vector<uint16_t> words{
        static_cast<uint16_t>(2 * (1 + CommandConfigTable::RECORD_WORDS * entries.size()))};
    for (const CommandConfigEntry& entry : entries)
        words.insert(words.end(), {entry.code, static_cast<uint16_t>(entry.tableId & 0xFFFF),
                                   static_cast<uint16_t>(entry.tableId >> 16)});
    return words;
}

bool IsOutputTable(std::span<const uint16_t> words)
{
    return CheckTableLength(words, OUTPUT_TABLE_BYTES);
}
