#pragma once

#include "plat/Colors.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace plat
{

// The screen's fixed resolution, in pixels per inch.
inline constexpr int kScreenDpi = 96;

// HIMETRIC (hundredths of a millimetre) and device units at the screen's resolution, rounded.
int PixelsToHimetric(int pixels);
int HimetricToPixels(int himetric);

// A decoded picture: its size and its pixels, top row first.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<ColorRef> pixels;

    int HimetricWidth() const { return PixelsToHimetric(width); }
    int HimetricHeight() const { return PixelsToHimetric(height); }
    ColorRef PixelAt(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Decodes an uncompressed 8-bit bitmap file (the "IMAGE" resources); none when the bytes are
// not one or do not hold what their headers announce.
std::optional<Picture> DecodeBitmap(const std::vector<uint8_t>& bytes);

} // namespace plat
