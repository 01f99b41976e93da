#include "Framework/Tables/Bits.h"

#include <bit>

int CountBits16(uint32_t value)
{
    return std::popcount(value & 0xFFFFu);
}

uint32_t TypeClassMask(int32_t typeCode)
{
    struct Band
    {
        int32_t below;
        uint32_t mask;
    };
    static constexpr Band kBands[] = {
        {0x200, 0x4},  {0x300, 0x8},  {0x400, 0x10}, {0x500, 0x28},  {0x600, 0x18},
        {0x700, 0x80}, {0x800, 0x40}, {0x900, 0xC0}, {0xA00, 0x100},
    };
    for (const Band& band : kBands)
        if (typeCode < band.below)
            return band.mask;
    switch (typeCode)
    {
    case 0xFFFC:
        return 0x1000;
    case 0xFFFD:
        return 0x2000;
    case 0xFFFE:
        return 0x4000;
    case 0xFFFF:
        return 0x8000;
    default:
        return 0;
    }
}
