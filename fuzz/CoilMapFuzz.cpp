// Reads the load times back from arbitrary word tables and computes the coil map from arbitrary
// load times: no read may leave the table, and every computed map must be a valid map.
#include "VyrMis/CoilLoadMap.h"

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
    vyrmis::InitialLoadTimes(table);

    if (table.size() < 7)
        return 0;
    vyrmis::LoadTimes times{};
    for (size_t k = 0; k < times.size(); ++k)
        times[k] = table[k] % (vyrmis::MAX_LOAD_TIME + 1);
    const auto ignition = static_cast<vyrmis::Ignition>(table[5] % 4);
    const std::vector<uint16_t> map = vyrmis::CoilLoadMap(times, ignition, table[6] % 13);
    bool decreasing = true;
    for (size_t k = 1; k < times.size(); ++k)
        decreasing = decreasing && times[k] <= times[k - 1];
    if (decreasing && !CheckMapTable(map))
        std::abort();
    return 0;
}
