// Reads arbitrary word tables as the measurement module's inputs table, as a conversion map and
// as a measurement-input table: no read may leave a table, a merge never resizes the accepted
// copy, and a table accepted as an inputs table has the size its count states.
#include "Framework/Tables/MeasurementInputTable.h"
#include "VyrSen/ConversionMap.h"
#include "VyrSen/InputsTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t n = 1 + data[0] % 8;
    std::vector<uint16_t> table((size - 1) / 2);
    if (!table.empty())
        std::memcpy(table.data(), data + 1, table.size() * 2);

    std::vector<int32_t> ids;
    for (size_t i = 0; i < n; ++i)
        ids.push_back(static_cast<int32_t>(0x10000 + i));
    std::vector<uint16_t> copy(16 * n + 2, 0);
    vyrsen::MergeInputs(table, ids, copy);
    if (copy.size() != 16 * n + 2)
        std::abort();
    if (vyrsen::InputsStructureValid(table, ids) && table.size() != 16 * n + 2)
        std::abort();
    for (size_t i = 0; i <= n; ++i)
        vyrsen::InputsRecordAt(table, n, i);

    if (vyrsen::MapHoldsCells(table))
        vyrsen::OnOffCellsValid(table);
    vyrsen::MapLines(table);

    const MeasurementInputTable view(table);
    for (size_t k = 0; k <= view.Count(); ++k)
        view.Record(k);
    view.Classes();
    return 0;
}
