#include "ScaleInputWords.h"

namespace vyrcmd
{
namespace
{

// Map flags under which the first (resp. second) pair of scale inputs is read: the command map
// itself; the electric motors keep both pairs (set-point map on the first, PID maps on the
// second), the motorised throttles' PID maps and the mirrored maps the second.
constexpr uint32_t kFirstPairUsers = 0x3000001;
constexpr uint32_t kSecondPairUsers = 0x30F0002;

} // namespace

void ClearScaleInputs(CommandRecord& record, size_t first)
{
    if (first + 3 >= record.size())
        return;
    record[first] = 0;
    record[first + 1] = 0xFFFF;
    record[first + 2] = 0;
    record[first + 3] = 0xFFFF;
}

void ClearUnusedScaleInputs(CommandRecord& record, uint32_t mapFlags)
{
    if (!(mapFlags & kFirstPairUsers))
        ClearScaleInputs(record, REC_FIRST_VERTICAL);
    if (!(mapFlags & kSecondPairUsers))
        ClearScaleInputs(record, REC_SECOND_VERTICAL);
}

} // namespace vyrcmd
