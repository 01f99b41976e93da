#include "TestValue.h"

#include "Framework/Tables/TableChecks.h"

namespace
{

constexpr int32_t TEST_SPEED = 3000;

// Where a value falls on an axis: the point at or below it, and when interpolated the distance
// past that point and the width to the next one (0: no interpolation).
struct AxisPosition
{
    size_t point = 0;
    int32_t past = 0;
    int32_t width = 0;
};

// The axis points are unsigned; the looked-up value is signed.
AxisPosition Locate(std::span<const uint16_t> axis, int32_t value, bool held, bool stepped)
{
    AxisPosition at;
    if (axis.size() == 1)
        return at;
    size_t i = axis.size();
    while (i > 0 && static_cast<int32_t>(axis[i - 1]) > value)
        --i;
    if (i == 0)
        return at;
    at.point = i - 1;
    if (at.point == axis.size() - 1 || held)
        return at;
    if (stepped)
    {
        if (static_cast<int32_t>(axis[at.point]) != value)
            ++at.point;
        return at;
    }
    at.past = value - axis[at.point];
    at.width = axis[at.point + 1] - axis[at.point];
    return at;
}

// Signed 32-bit arithmetic as the ECU does it: products wrap instead of overflowing.
int32_t Times(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int32_t Towards(int32_t from, int32_t to, int32_t past, int32_t width)
{
    if (width == 0)
        return from;
    return from + Times(to - from, past) / width;
}

} // namespace

int32_t TestValueFromMap(std::span<const uint16_t> map, int32_t voltage)
{
    const size_t nx = map[1];
    const size_t ny = map[2];
    const uint16_t flags = map[3];
    const auto first = map.subspan(MAP_HEADER_WORDS, nx);
    const auto second = map.subspan(MAP_HEADER_WORDS + nx, ny);
    const auto values = map.subspan(MAP_HEADER_WORDS + nx + ny);
    const AxisPosition x = Locate(first, TEST_SPEED, flags & 0x1, flags & 0x4);
    const AxisPosition y = Locate(second, voltage, flags & 0x2, flags & 0x8);
    auto at = [&](size_t i, size_t j) -> int32_t { return values[i * ny + j]; };

    int32_t d = at(x.point, y.point);
    d = Towards(d, x.width ? at(x.point + 1, y.point) : d, x.past, x.width);
    if (y.width != 0)
    {
        int32_t e = at(x.point, y.point + 1);
        e = Towards(e, x.width ? at(x.point + 1, y.point + 1) : e, x.past, x.width);
        d = Towards(d, e, y.past, y.width);
    }
    return static_cast<int32_t>((static_cast<uint32_t>(d) * 40000u) >> 16);
}
