#include "GeaDescriptor.h"

#include "Framework/Tables/GearboxTable.h"

#include <algorithm>

namespace vyrgea
{

std::optional<GeaDescriptor> ReadDescriptor(std::span<const uint32_t> words)
{
    if (words.size() != DESCRIPTOR_WORDS || words[0] != DESCRIPTOR_WORDS * sizeof(uint32_t))
        return std::nullopt;
    GeaDescriptor descriptor;
    std::copy(words.begin(), words.end(), descriptor.words.begin());
    const uint32_t options = descriptor.Options();
    if (descriptor.MaxGears() == 0 || (options & ~OFFERED_OPTIONS) != 0 ||
        (options & (GEA_ON_OFF_SWITCH | GEA_ANALOG_SWITCH)) == 0)
        return std::nullopt;
    return descriptor;
}

} // namespace vyrgea
