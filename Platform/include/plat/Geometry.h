#pragma once

namespace plat
{

struct Point
{
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Left and top inclusive, right and bottom exclusive.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const Rect&) const = default;
};

} // namespace plat
