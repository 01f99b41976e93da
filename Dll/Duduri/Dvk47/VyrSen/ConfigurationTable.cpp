#include "ConfigurationTable.h"

#include "Framework/Tables/Bits.h"

namespace vyrsen
{
namespace
{

constexpr uint32_t ALLOWED_KIND_BITS = 0xF1FC;
constexpr uint32_t FLAG_BITS = 0xF103;
constexpr uint32_t FIRST_PIN_CODE = 0x100;
constexpr uint32_t LAST_PIN_CODE = 0x9FF;
constexpr uint32_t FIRST_SPECIAL_CODE = 0xFFFC;
constexpr uint32_t LAST_SPECIAL_CODE = 0xFFFF;

} // namespace

std::optional<size_t> ConfigRecordCount(std::span<const uint32_t> table)
{
    const size_t n = table.size();
    if (n <= CONFIG_HEADER_WORDS || table[0] / 4 != n || (n - CONFIG_HEADER_WORDS) % CONFIG_RECORD_WORDS != 0)
        return std::nullopt;
    return (n - CONFIG_HEADER_WORDS) / CONFIG_RECORD_WORDS;
}

bool AllowedKindsValid(uint32_t kinds)
{
    return kinds != 0 && (kinds & ~ALLOWED_KIND_BITS) == 0;
}

bool MeasurementFlagsValid(uint32_t flags)
{
    return (flags & ~FLAG_BITS) == 0;
}

uint32_t ChannelKind(uint32_t code)
{
    const bool pin = code >= FIRST_PIN_CODE && code <= LAST_PIN_CODE;
    const bool special = code >= FIRST_SPECIAL_CODE && code <= LAST_SPECIAL_CODE;
    return pin || special ? TypeClassMask(static_cast<int32_t>(code)) : 0;
}

} // namespace vyrsen
