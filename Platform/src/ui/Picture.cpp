#include "plat/Picture.h"

#include <cstddef>

namespace plat
{

namespace
{

constexpr int kHimetricPerInch = 2540;
constexpr int kMaxSide = 16384;

uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t ReadU16(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

int Rounded(int value, int numerator, int denominator)
{
    return static_cast<int>((static_cast<int64_t>(value) * numerator + denominator / 2) / denominator);
}

} // namespace

int PixelsToHimetric(int pixels)
{
    return Rounded(pixels, kHimetricPerInch, kScreenDpi);
}

int HimetricToPixels(int himetric)
{
    return Rounded(himetric, kScreenDpi, kHimetricPerInch);
}

std::optional<Picture> DecodeBitmap(const std::vector<uint8_t>& bytes)
{
    constexpr size_t kFileHeader = 14;
    constexpr size_t kInfoHeader = 40;
    if (bytes.size() < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const uint32_t pixelOffset = ReadU32(bytes, 10);
    const uint32_t infoSize = ReadU32(bytes, kFileHeader);
    const auto width = static_cast<int32_t>(ReadU32(bytes, kFileHeader + 4));
    const auto rawHeight = static_cast<int32_t>(ReadU32(bytes, kFileHeader + 8));
    const uint16_t bitCount = ReadU16(bytes, kFileHeader + 14);
    const uint32_t compression = ReadU32(bytes, kFileHeader + 16);
    uint32_t colours = ReadU32(bytes, kFileHeader + 32);
    if (infoSize < kInfoHeader || bitCount != 8 || compression != 0 || colours > 256)
        return std::nullopt;
    if (width <= 0 || width > kMaxSide || rawHeight == 0 || rawHeight < -kMaxSide || rawHeight > kMaxSide)
        return std::nullopt;
    colours = colours == 0 ? 256 : colours;
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    const size_t palette = kFileHeader + infoSize;
    const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    if (palette + colours * 4 > bytes.size() || pixelOffset < palette ||
        pixelOffset + stride * height > bytes.size())
        return std::nullopt;
    Picture picture{width, height, {}};
    picture.pixels.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
    {
        const size_t row = pixelOffset + stride * static_cast<size_t>(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x)
        {
            const uint8_t index = bytes[row + x];
            if (index >= colours)
                return std::nullopt;
            const size_t entry = palette + index * size_t{4}; // blue, green, red, reserved
            picture.pixels.push_back(Rgb(bytes[entry + 2], bytes[entry + 1], bytes[entry]));
        }
    }
    return picture;
}

} // namespace plat
