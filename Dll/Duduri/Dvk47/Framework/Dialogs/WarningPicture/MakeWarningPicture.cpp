// Writes the modules' warning picture, a 265 x 265 8-bit palette bitmap of a warning triangle on
// white, as a C++ source holding its bytes (the argument names the file).

#include <cstdint>
#include <cstdio>
#include <vector>

namespace
{

constexpr int kSide = 265;
constexpr int kStride = (kSide + 3) & ~3;
constexpr int kColours = 256; // a full palette, of which three colours are used
enum Colour : uint8_t
{
    White,
    Black,
    Amber,
};

void Put(std::vector<uint8_t>& b, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Inside the upright triangle whose apex is at (centre, apex) and whose base, 2 x halfBase wide,
// lies on row base.
bool InTriangle(int x, int y, int apex, int base, int halfBase)
{
    constexpr int centre = kSide / 2;
    if (y < apex || y > base)
        return false;
    const int half = (y - apex) * halfBase / (base - apex);
    return x >= centre - half && x <= centre + half;
}

// The exclamation mark: a bar and a dot below it.
bool InMark(int x, int y)
{
    constexpr int centre = kSide / 2;
    if (x < centre - 10 || x > centre + 10)
        return false;
    return (y >= 90 && y <= 180) || (y >= 196 && y <= 214);
}

uint8_t PixelAt(int x, int y)
{
    if (!InTriangle(x, y, 12, 245, 122))
        return White;
    if (!InTriangle(x, y, 42, 230, 96) || InMark(x, y))
        return Black;
    return Amber;
}

std::vector<uint8_t> Bitmap()
{
    constexpr uint32_t pixelOffset = 14 + 40 + kColours * 4;
    constexpr uint32_t fileSize = pixelOffset + kStride * kSide;
    std::vector<uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    Put(b, fileSize, 4);
    Put(b, 0, 4);
    Put(b, pixelOffset, 4);
    Put(b, 40, 4);
    Put(b, kSide, 4);
    Put(b, kSide, 4); // bottom row first
    Put(b, 1, 2);
    Put(b, 8, 2);
    Put(b, 0, 4); // no compression
    Put(b, kStride * kSide, 4);
    Put(b, 3780, 4); // 96 dots per inch
    Put(b, 3780, 4);
    Put(b, kColours, 4);
    Put(b, kColours, 4);
    const uint32_t used[] = {0xFFFFFF, 0x000000, 0xFFB400}; // 0xRRGGBB, stored blue first
    for (int entry = 0; entry < kColours; ++entry)
        Put(b, entry < 3 ? used[entry] : 0, 4);
    for (int row = kSide - 1; row >= 0; --row)
    {
        for (int x = 0; x < kSide; ++x)
            b.push_back(PixelAt(x, row));
        for (int pad = kSide; pad < kStride; ++pad)
            b.push_back(0);
    }
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    const std::vector<uint8_t> bytes = Bitmap();
    std::fprintf(out,
                 "// Made by MakeWarningPicture at build time.\n#include <cstddef>\n#include <cstdint>\n\n");
    std::fprintf(out, "extern const uint8_t kWarningPicture[];\nextern const size_t kWarningPictureSize;\n");
    std::fprintf(out, "const size_t kWarningPictureSize = %zu;\nconst uint8_t kWarningPicture[] = {",
                 bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        std::fprintf(out, "%s%u,", i % 24 == 0 ? "\n" : "", bytes[i]);
    std::fprintf(out, "\n};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
