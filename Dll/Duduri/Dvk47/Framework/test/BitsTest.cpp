#include "Framework/Tables/Bits.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

TEST(Bits, CountBits16CountsOnlyTheLowHalf)
{
    EXPECT_EQ(CountBits16(0x1FFFF), 16);
    EXPECT_EQ(CountBits16(0x8001), 2);
    EXPECT_EQ(CountBits16(0), 0);
    EXPECT_EQ(CountBits16(0xFFFF0000u), 0);
}

TEST(Bits, TypeClassMaskBands)
{
    const std::pair<int32_t, uint32_t> cases[] = {
        {-5, 0x4},        {0, 0x4},         {0x1FF, 0x4},     {0x200, 0x8},     {0x2FF, 0x8},
        {0x300, 0x10},    {0x4FF, 0x28},    {0x500, 0x18},    {0x600, 0x80},    {0x700, 0x40},
        {0x800, 0xC0},    {0x9FF, 0x100},   {0xA00, 0},       {0x71FC, 0},      {0xFFFB, 0},
        {0xFFFC, 0x1000}, {0xFFFD, 0x2000}, {0xFFFE, 0x4000}, {0xFFFF, 0x8000}, {0x10000, 0},
        {INT32_MIN, 0x4}, {INT32_MAX, 0},
    };
    for (const auto& [code, mask] : cases)
        EXPECT_EQ(TypeClassMask(code), mask) << std::hex << code;
}

} // namespace
