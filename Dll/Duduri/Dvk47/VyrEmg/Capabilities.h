#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vyremg
{

using Words = std::vector<uint16_t>;

// What the ECU can do, from its capability tables, read as 32-bit tables and kept as 16-bit
// ones: word 0 the 16-bit byte size, the first words their low halves, later words both halves.
enum class CapabilityTable
{
    Cylinders, // [4, mask]: bit i the count 1, 2, 3, 4, 5, 6, 8, 10, 12; bit 15 banks
    Phases,    // [6, main phase types (bit t-1), camshafts (bit c)]
    Ignition,  // [.., types, channels, distributed channel bound, largest delay, ..]
    Injection, // [.., configurations and peak-and-hold modes, channels, -, peak, level, step, ..]
    RailMaps,  // [.., identifier pairs]: entry 0 the rail 2 map, entry 1 the rail 1 map
};

// The 16-bit form of a capability table, or nothing when the table fails its test.
std::optional<Words> CapabilityWords(CapabilityTable kind, std::span<const uint32_t> source);

// The rail piloting map list when the root table names none.
inline const Words NO_RAIL_MAPS{2};

// The cylinder counts in the order of the capability bits; the bit of a count, none for others.
std::optional<int> CylinderBit(int cylinders);
inline constexpr uint16_t CAP_BANKS = 0x8000;

// The ECU's capability tables as the checks read them; a word outside a table reads 0.
struct Capabilities
{
    std::span<const uint16_t> cylinders, phases, ignition, injection, railMaps;

    uint16_t CylinderMask() const { return At(cylinders, 1); }
    uint16_t PhaseTypes() const { return At(phases, 1); }
    uint16_t Camshafts() const { return At(phases, 2); }
    // Ignition word 1 to 4 (types, channels, distributed bound, largest delay).
    uint16_t Ignition(size_t w) const { return w >= 1 && w <= 4 ? At(ignition, w) : 0; }
    // Injection word 1 to 6.
    uint16_t Injection(size_t w) const { return w >= 1 && w <= 6 ? At(injection, w) : 0; }
    // The rail maps held, and the identifier of entry e (0 outside the list).
    size_t RailMapCount() const { return railMaps.empty() ? 0 : (railMaps.size() - 1) / 2; }
    uint32_t RailMap(size_t e) const
    {
        return At(railMaps, 1 + 2 * e) | static_cast<uint32_t>(At(railMaps, 2 + 2 * e)) << 16;
    }

    static uint16_t At(std::span<const uint16_t> table, size_t word)
    {
        return word < table.size() ? table[word] : 0;
    }
};

} // namespace vyremg
