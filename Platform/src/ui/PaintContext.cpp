#include "plat/Window.h"

#include <algorithm>

namespace plat
{

namespace
{

bool IsEmpty(const Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

// The pieces of one rectangle that another leaves uncovered: the bands above and below it, then
// the parts left and right of it between them.
std::vector<Rect> Uncovered(const Rect& from, const Rect& taken)
{
    const Rect overlap = Intersect(from, taken);
    if (IsEmpty(overlap))
        return {from};
    const Rect pieces[] = {
        {from.left, from.top, from.right, overlap.top},
        {from.left, overlap.bottom, from.right, from.bottom},
        {from.left, overlap.top, overlap.left, overlap.bottom},
        {overlap.right, overlap.top, from.right, overlap.bottom},
    };
    std::vector<Rect> left;
    for (const Rect& piece : pieces)
        if (!IsEmpty(piece))
            left.push_back(piece);
    return left;
}

} // namespace

Rect Intersect(const Rect& a, const Rect& b)
{
    const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return IsEmpty(r) ? Rect{} : r;
}

std::vector<Rect> Subtract(const Rect& from, const std::vector<Rect>& taken)
{
    std::vector<Rect> pieces;
    if (!IsEmpty(from))
        pieces.push_back(from);
    for (const Rect& t : taken)
    {
        std::vector<Rect> next;
        for (const Rect& piece : pieces)
            for (const Rect& rest : Uncovered(piece, t))
                next.push_back(rest);
        pieces = std::move(next);
    }
    return pieces;
}

void PaintContext::FillRect(const Rect& r, ColorRef brush)
{
    const std::vector<Rect> pieces = Subtract(r, excluded_);
    if (pieces.empty())
        return;
    record_.filled.insert(record_.filled.end(), pieces.begin(), pieces.end());
    record_.fillBrush = brush;
}

} // namespace plat
