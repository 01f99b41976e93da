#include "PasteRecord.h"

#include "PilotTypes.h"

#include <algorithm>

namespace vyrpil
{
namespace
{

constexpr uint16_t MEMORY_TYPES = PILOT_AVERAGE | PILOT_INTEGRAL;
constexpr uint16_t FORCED_TYPES = PILOT_COORDINATE | PILOT_SIGNED_DIVISION;
constexpr uint16_t NO_INIT_TYPES = PILOT_DIFFERENTIAL | PILOT_TEMPORAL;

// Words 5 and 6 from the copy; a mask's are states, 0 or 1.
void TakeParameters(std::vector<uint16_t>& r, std::span<const uint16_t> b, bool states)
{
    for (size_t w : {REC_FIRST_VALUE, REC_SECOND_VALUE})
    {
        const uint16_t value = RecordWord(b, w);
        r[w] = states ? std::min<uint16_t>(value, 1) : value;
    }
}

void PasteWholeConfiguration(std::vector<uint16_t>& r, std::span<const uint16_t> b, bool initialisation)
{
    const uint16_t e = RecordWord(b, REC_CONFIGURATION);
    uint16_t& r4 = r[REC_CONFIGURATION];
    if (e == 0 || e & NO_INIT_TYPES)
    {
        r4 = e & CHOSEN_TYPE_BITS;
        TakeParameters(r, b, false);
    }
    else if (e & (MEMORY_TYPES | MASK_TYPES))
    {
        if (!initialisation)
        {
            r4 = static_cast<uint16_t>((r4 & MEMORISATION_BITS) | (e & ~MEMORISATION_BITS));
            return;
        }
        r4 = e;
        TakeParameters(r, b, !(e & MEMORY_TYPES));
    }
    else if (e & FORCED_TYPES)
    {
        if (initialisation)
        {
            r4 = e;
            TakeParameters(r, b, false);
            return;
        }
        r4 = static_cast<uint16_t>((r4 & INIT_FORCED_VALUE) | (e & ~INIT_FORCED_VALUE));
        r[REC_FIRST_VALUE] = RecordWord(b, REC_FIRST_VALUE);
    }
}

// The destination keeps its type and takes the copy's initialisation.
void PasteInitialisation(std::vector<uint16_t>& r, std::span<const uint16_t> b)
{
    const uint16_t e = RecordWord(b, REC_CONFIGURATION);
    uint16_t& r4 = r[REC_CONFIGURATION];
    if (e & (MEMORY_TYPES | MASK_TYPES))
    {
        r4 = static_cast<uint16_t>((r4 & ~MEMORISATION_BITS) | (e & MEMORISATION_BITS));
        TakeParameters(r, b, !(e & MEMORY_TYPES));
    }
    else if (e & FORCED_TYPES)
    {
        r4 = static_cast<uint16_t>((r4 & ~INIT_FORCED_VALUE) | (e & INIT_FORCED_VALUE));
        TakeParameters(r, b, false);
    }
}

} // namespace

void PasteConfiguration(std::vector<uint16_t>& r, std::span<const uint16_t> b, bool configuration,
                        bool initialisation)
{
    if (r.size() < RECORD_WORDS)
        return;
    if (configuration)
        PasteWholeConfiguration(r, b, initialisation);
    else if (initialisation)
        PasteInitialisation(r, b);
}

} // namespace vyrpil
