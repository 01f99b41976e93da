#include "plat/Picture.h"

#include <gtest/gtest.h>

namespace
{

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A 3 x 2 bitmap, bottom row first, two palette colours.
std::vector<uint8_t> SmallBitmap(int32_t height = 2)
{
    std::vector<uint8_t> b(14 + 40 + 8 + 8, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, 10, 14 + 40 + 8);
    Put32(b, 14, 40);
    Put32(b, 18, 3);
    Put32(b, 22, static_cast<uint32_t>(height));
    b[26] = 1;
    b[28] = 8;
    Put32(b, 46, 2);
    b[54 + 2] = 255;                                  // colour 0: red
    b[58 + 0] = 255;                                  // colour 1: blue
    const uint8_t rows[8] = {0, 1, 0, 0, 1, 1, 1, 0}; // stride 4
    std::copy(rows, rows + 8, b.begin() + 62);
    return b;
}

TEST(Pictures, EightBitBitmapDecodesTopRowFirst)
{
    const auto picture = plat::DecodeBitmap(SmallBitmap());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->PixelAt(0, 0), plat::Rgb(0, 0, 255));
    EXPECT_EQ(picture->PixelAt(0, 1), plat::Rgb(255, 0, 0));
    EXPECT_EQ(picture->PixelAt(1, 1), plat::Rgb(0, 0, 255));

    const auto topDown = plat::DecodeBitmap(SmallBitmap(-2));
    ASSERT_TRUE(topDown);
    EXPECT_EQ(topDown->PixelAt(0, 0), plat::Rgb(255, 0, 0));
}

TEST(Pictures, SizesConvertBetweenHimetricAndPixels)
{
    EXPECT_EQ(plat::PixelsToHimetric(96), 2540);
    EXPECT_EQ(plat::PixelsToHimetric(3), 79);
    EXPECT_EQ(plat::HimetricToPixels(79), 3);
    EXPECT_EQ(plat::HimetricToPixels(plat::PixelsToHimetric(241)), 241);
}

TEST(Pictures, DamagedBitmapsAreRefused)
{
    std::vector<std::vector<uint8_t>> damaged;
    damaged.push_back({});
    auto truncated = SmallBitmap();
    truncated.pop_back();
    damaged.push_back(truncated);
    auto notEightBit = SmallBitmap();
    notEightBit[28] = 24;
    damaged.push_back(notEightBit);
    auto hugeWidth = SmallBitmap();
    Put32(hugeWidth, 18, 0x7FFFFFFF);
    damaged.push_back(hugeWidth);
    auto outsidePalette = SmallBitmap();
    outsidePalette[62] = 7;
    damaged.push_back(outsidePalette);
    auto badOffset = SmallBitmap();
    Put32(badOffset, 10, 0xFFFFFFF0);
    damaged.push_back(badOffset);
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_FALSE(plat::DecodeBitmap(damaged[i])) << i;
}

} // namespace
