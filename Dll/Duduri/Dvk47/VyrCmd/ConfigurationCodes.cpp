#include "ConfigurationCodes.h"

#include <algorithm>
#include <array>

namespace vyrcmd
{
namespace
{

using L = ParameterLimits;

constexpr std::array<CodeDescriptor, 56> kCodes{{
    {0x0001, 20002, 0xC001, 0, 0, true, L::None, 0},
    {0x1000, 20100, 0xC001, 0, 0, true, L::None, 0},
    {0x1001, 20101, 0xC001, 0, 0, true, L::None, 0x1},
    {0x1002, 20102, 0xC001, 0, 0, false, L::None, 0},
    {0x1800, 20200, 0xC001, 1, 0x0001, true, L::None, 0x1},
    {0x2000, 20300, 0xC001, 0, 0, true, L::Pwm, 0x1},
    {0x2001, 20301, 0xC001, 0, 0, true, L::SoftwarePwm, 0x1},
    {0x2002, 20302, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2003, 20303, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2004, 20304, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2005, 20305, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2006, 20306, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2007, 20307, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2008, 20308, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2009, 20309, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x200D, 20313, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x200E, 20314, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x200F, 20315, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2010, 20316, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2011, 20317, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2012, 20318, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2013, 20319, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2014, 20320, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2015, 20321, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2016, 20322, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2017, 20323, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2018, 20324, 0xC001, 0, 0, false, L::Pwm, 0},
    {0x2800, 20400, 0xC001, 1, 0x0001, true, L::Pwm, 0x1},
    {0x2801, 20401, 0x4001, 1, 0x0001, true, L::ProportionalValve, 0x1},
    {0x2802, 20402, 0xC001, 1, 0x0001, false, L::Pwm, 0},
    {0x2803, 20403, 0xC001, 1, 0x0001, false, L::Pwm, 0},
    {0x2804, 20404, 0xC001, 1, 0x0001, false, L::Pwm, 0},
    {0x2805, 20405, 0xC001, 1, 0x0001, false, L::Pwm, 0},
    {0x2806, 20406, 0xC001, 1, 0x0001, false, L::Pwm, 0},
    {0x2807, 20407, 0x4001, 1, 0x0001, false, L::ProportionalValve, 0},
    {0x2808, 20408, 0x0800, 1, 0x280C, false, L::Pwm, 0x10000},
    {0x2809, 20409, 0x0800, 1, 0x280D, false, L::Pwm, 0x20000},
    {0x280A, 20410, 0x0800, 1, 0x280E, false, L::Pwm, 0x1000000},
    {0x280B, 20411, 0x0800, 1, 0x280F, false, L::Pwm, 0x2000000},
    {0x280C, 20412, 0x0800, 2, 0x2808, false, L::Pwm, 0},
    {0x280D, 20413, 0x0800, 2, 0x2809, false, L::Pwm, 0},
    {0x280E, 20414, 0x0800, 2, 0x280A, false, L::Pwm, 0},
    {0x280F, 20415, 0x0800, 2, 0x280B, false, L::Pwm, 0},
    {0x2810, 20416, 0x0801, 1, 0x2813, false, L::Pwm, 0},
    {0x2811, 20417, 0x0801, 1, 0x2814, false, L::Pwm, 0},
    {0x2812, 20418, 0x0801, 1, 0x2815, false, L::Pwm, 0},
    {0x2813, 20419, 0x0801, 3, 0x2810, false, L::Pwm, 0},
    {0x2814, 20420, 0x0801, 3, 0x2811, false, L::Pwm, 0},
    {0x2815, 20421, 0x0801, 3, 0x2812, false, L::Pwm, 0},
    {0x3000, 20500, 0xC001, 0, 0, true, L::Angular, 0x1},
    {0x3001, 20501, 0x0800, 0, 0, false, L::Angular, 0},
    {0x3800, 20600, 0xC001, 1, 0x0001, true, L::Angular, 0x1},
    {0x4000, 20700, 0xC001, 0, 0, true, L::EngineSynchronous, 0x3},
    {0x4001, 20701, 0xC001, 0, 0, false, L::EngineSynchronous, 0x40000},
    {0x4002, 20702, 0xC001, 0, 0, false, L::EngineSynchronous, 0x80000},
    {0x4800, 20800, 0xC001, 1, 0x0001, true, L::EngineSynchronous, 0x3},
}};

// The note of the unused command does not follow the id rule of the others.
// The string ids of a code's texts follow from its full name (20000 + n): the paired full name
// of a positive twin at +2000, the short names at +3000, those of the negative output at +4000,
// the notes at +5000; the paired names of negative twins are 21000 + n of their partner.
constexpr uint32_t FULL_NAMES = 20000;
constexpr uint32_t NEGATIVE_PAIRED_NAMES = 21000;
constexpr uint32_t PAIRED_NAME_OFFSET = 2000;
constexpr uint32_t SHORT_NAME_OFFSET = 3000;
constexpr uint32_t NEGATIVE_SHORT_NAME_OFFSET = 4000;
constexpr uint32_t NOTE_OFFSET = 5000;
constexpr uint32_t kNotUsedNote = 25000;
constexpr uint32_t kNegativeNote = 26000;

uint32_t ParameterBound(ParameterLimits limits, bool upper, const CommandLimits& l)
{
    switch (limits)
    {
    case L::None:
        return 0;
    case L::Pwm:
        return upper ? l.maxPrel : l.minPrel;
    case L::SoftwarePwm:
        return upper ? l.maxPsft : l.minPsft;
    case L::ProportionalValve:
        return upper ? l.maxPpit : l.minPpit;
    case L::Angular:
        return upper ? l.maxArel : l.minArel;
    case L::EngineSynchronous:
        return upper ? l.maxSrel : l.minSrel;
    }
    return 0;
}

uint32_t PairedFullName(const CodeDescriptor& d)
{
    if (d.role == ROLE_POSITIVE)
        return d.fullName + PAIRED_NAME_OFFSET;
    if (d.role == ROLE_NONE)
        return 0;
    const CodeDescriptor* partner = FindCodeDescriptor(d.partner);
    return partner ? NEGATIVE_PAIRED_NAMES + (partner->fullName - FULL_NAMES) : 0;
}

} // namespace

std::span<const CodeDescriptor> AllCodeDescriptors()
{
    return kCodes;
}

const CodeDescriptor* FindCodeDescriptor(uint32_t code)
{
    auto it = std::lower_bound(kCodes.begin(), kCodes.end(), code,
                               [](const CodeDescriptor& d, uint32_t c) { return d.code < c; });
    return it != kCodes.end() && it->code == code ? &*it : nullptr;
}

uint32_t GetCommandConfigurationProperty(int property, uint32_t code, const CommandLimits& limits)
{
    const CodeDescriptor* d = FindCodeDescriptor(code);
    if (!d)
        return 0;
    switch (property)
    {
    case PROP_CAPABILITY_MASK:
        return d->capabilityMask;
    case PROP_TWIN_ROLE:
        return d->role;
    case PROP_PARTNER_CODE:
        return d->partner;
    case PROP_MULTIPLE_USE:
        return d->multipleUse ? 1 : 0;
    case PROP_PARAMETER_MIN:
        return ParameterBound(d->limits, false, limits);
    case PROP_PARAMETER_MAX:
        return ParameterBound(d->limits, true, limits);
    case PROP_SHORT_NAME:
        return d->fullName + SHORT_NAME_OFFSET;
    case PROP_NEGATIVE_SHORT_NAME:
        return d->role != ROLE_NONE ? d->fullName + NEGATIVE_SHORT_NAME_OFFSET : 0;
    case PROP_NOTE:
        return d->code == CODE_NOT_USED ? kNotUsedNote : d->fullName + NOTE_OFFSET;
    case PROP_NEGATIVE_NOTE:
        return kNegativeNote;
    case PROP_FULL_NAME:
        return d->fullName;
    case PROP_PAIRED_FULL_NAME:
        return PairedFullName(*d);
    case PROP_MAP_FLAGS:
        return d->mapFlags;
    default:
        return 0;
    }
}

uint32_t TwinRole(uint32_t code)
{
    const CodeDescriptor* d = FindCodeDescriptor(code);
    return d ? d->role : 0;
}

uint32_t PartnerCode(uint32_t code)
{
    const CodeDescriptor* d = FindCodeDescriptor(code);
    return d ? d->partner : 0;
}

} // namespace vyrcmd
