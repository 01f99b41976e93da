#include "InputsTable.h"

#include <algorithm>

namespace vyrsen
{
namespace
{

// Word 1 is 4 x the count, the offsets and the words held follow from it.
bool LayoutHolds(std::span<const uint16_t> table, size_t n)
{
    if (n == 0 || table.size() != 16 * n + 2 || table[1] != 4 * n)
        return false;
    for (size_t i = 0; i < n; ++i)
    {
        const size_t r = InputsRecordBase(n, i);
        const size_t at = 2 + 4 * i;
        if (table[at] != r - 1 || table[at + 1] != r + 3 || table[at + 2] != r + 5 || table[at + 3] != r + 7)
            return false;
    }
    return true;
}

// The count word 1 states, or 0 for a table too short or a word 1 that is no count.
size_t StatedCount(std::span<const uint16_t> table)
{
    if (table.size() < 2 || (table[1] & 3) != 0)
        return 0;
    return table[1] / 4;
}

} // namespace

InputsRecord InputsRecordAt(std::span<const uint16_t> table, size_t n, size_t i)
{
    InputsRecord record;
    const size_t base = InputsRecordBase(n, i);
    if (base + INPUTS_RECORD_WORDS <= table.size())
        std::copy_n(table.begin() + static_cast<std::ptrdiff_t>(base), INPUTS_RECORD_WORDS,
                    record.words.begin());
    return record;
}

bool InputsStructureValid(std::span<const uint16_t> table, const std::vector<int32_t>& ids)
{
    const size_t n = ids.size();
    if (StatedCount(table) != n || !LayoutHolds(table, n))
        return false;
    for (size_t i = 0; i < n; ++i)
        if (InputsRecordAt(table, n, i).Pair(IN_MEASUREMENT) != ids[i])
            return false;
    return true;
}

bool MergeInputs(std::span<const uint16_t> changed, const std::vector<int32_t>& ids,
                 std::vector<uint16_t>& copy)
{
    const size_t m = StatedCount(changed);
    if (!LayoutHolds(changed, m))
        return false;
    const size_t n = ids.size();
    for (size_t k = 0; k < m; ++k)
    {
        const InputsRecord record = InputsRecordAt(changed, m, k);
        const auto found = std::find(ids.begin(), ids.end(), record.Pair(IN_MEASUREMENT));
        if (found == ids.end())
            continue;
        const size_t base = InputsRecordBase(n, static_cast<size_t>(found - ids.begin()));
        if (base + INPUTS_RECORD_WORDS > copy.size())
            continue;
        std::copy(record.words.begin() + IN_CHANNEL, record.words.end(),
                  copy.begin() + static_cast<std::ptrdiff_t>(base + IN_CHANNEL));
    }
    return true;
}

} // namespace vyrsen
