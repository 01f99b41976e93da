#include "Capabilities.h"

#include <array>

namespace vyremg
{
namespace
{

struct Shape
{
    size_t leastWords;
    size_t mostWords; // 0: no bound
    size_t lowHalves; // words after word 0 kept as their low half
};

Shape ShapeOf(CapabilityTable kind)
{
    switch (kind)
    {
    case CapabilityTable::Cylinders:
        return {2, 2, 1};
    case CapabilityTable::Phases:
        return {3, 3, 2};
    case CapabilityTable::Ignition:
        return {5, 0, 4};
    case CapabilityTable::Injection:
        return {7, 0, 6};
    case CapabilityTable::RailMaps:
        return {1, 0, 0};
    }
    return {1, 0, 0};
}

bool Accepted(CapabilityTable kind, std::span<const uint32_t> source)
{
    switch (kind)
    {
    case CapabilityTable::Cylinders:
        return (source[1] & ~0x81FFu) == 0;
    case CapabilityTable::Phases:
        return source[1] < 32 && source[2] < 16;
    case CapabilityTable::Ignition:
        return source[1] < 8;
    case CapabilityTable::Injection:
        return (source[1] & ~0xC1FFu) == 0;
    case CapabilityTable::RailMaps:
        return true;
    }
    return false;
}

} // namespace

std::optional<Words> CapabilityWords(CapabilityTable kind, std::span<const uint32_t> source)
{
    const Shape shape = ShapeOf(kind);
    if (source.size() < shape.leastWords || (shape.mostWords && source.size() > shape.mostWords) ||
        !Accepted(kind, source))
        return std::nullopt;
    Words words{0};
    for (size_t w = 1; w < source.size(); ++w)
    {
        words.push_back(static_cast<uint16_t>(source[w] & 0xFFFF));
        if (w > shape.lowHalves)
            words.push_back(static_cast<uint16_t>(source[w] >> 16));
    }
    words[0] = static_cast<uint16_t>(words.size() * 2);
    return words;
}

std::optional<int> CylinderBit(int cylinders)
{
    static constexpr std::array<int, 9> kCounts{1, 2, 3, 4, 5, 6, 8, 10, 12};
    for (size_t bit = 0; bit < kCounts.size(); ++bit)
        if (kCounts[bit] == cylinders)
            return static_cast<int>(bit);
    return std::nullopt;
}

} // namespace vyremg
