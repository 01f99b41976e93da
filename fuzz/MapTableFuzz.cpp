// Checks arbitrary word tables as maps and as fixed-size tables: no read may leave the table,
// and a table accepted as a map must have the layout its header states.
#include "Framework/Tables/TableChecks.h"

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

    if (CheckMapTable(table))
    {
        const size_t nx = table[1];
        const size_t ny = table[2];
        if (nx == 0 || ny == 0 || table.size() != 9 + nx + ny + nx * ny || table[0] / 2 != table.size())
            std::abort();
    }
    if (CheckTableLength(table, size) && (size % 2 != 0 || table[0] / 2 != table.size()))
        std::abort();
    return 0;
}
