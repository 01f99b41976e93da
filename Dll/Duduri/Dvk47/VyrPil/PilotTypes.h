#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vyrpil
{

// The configuration word of a module record (word 4): one calculation type bit and the
// initialisation bits.
inline constexpr uint16_t PILOT_COORDINATE = 0x0001;
inline constexpr uint16_t PILOT_AVERAGE = 0x0002;
inline constexpr uint16_t PILOT_DIFFERENTIAL = 0x0004;
inline constexpr uint16_t PILOT_INTEGRAL = 0x0008;
inline constexpr uint16_t PILOT_TEMPORAL = 0x0010;
inline constexpr uint16_t PILOT_SIGNED_DIVISION = 0x0020;
inline constexpr uint16_t PILOT_MASK_ANY_SET = 0x0040;
inline constexpr uint16_t PILOT_MASK_ANY_RESET = 0x0080;
inline constexpr uint16_t PILOT_MASK_ALL_SET = 0x0100;
inline constexpr uint16_t PILOT_MASK_ALL_RESET = 0x0200;
inline constexpr uint16_t INIT_FORCED_VALUE = 0x2000;
inline constexpr uint16_t INIT_FORCE_MEMORISED = 0x4000;
inline constexpr uint16_t INIT_MEMORISED = 0x8000;

// The ten type bits; with the never-valid bits above them, what counts as a type being chosen.
inline constexpr uint16_t TYPE_BITS = 0x03FF;
inline constexpr uint16_t CHOSEN_TYPE_BITS = 0x1FFF;
inline constexpr uint16_t INIT_BITS = 0xE000;
inline constexpr uint16_t MEMORISATION_BITS = 0xC000;
inline constexpr uint16_t MASK_TYPES = 0x03C0;
// The bits an allowed-type word may hold.
inline constexpr uint32_t ALLOWED_BITS = 0xE3FF;

inline constexpr size_t TYPE_COUNT = 10;

// The module record: exactly 11 words, three structure marks.
inline constexpr size_t RECORD_WORDS = 11;
enum RecordWord : size_t
{
    REC_SIZE = 0,
    REC_MARK_1 = 1,
    REC_MARK_2 = 2,
    REC_MARK_3 = 3,
    REC_CONFIGURATION = 4,
    REC_FIRST_VALUE = 5,
    REC_SECOND_VALUE = 6,
    REC_VERTICAL_LOW = 7,
    REC_VERTICAL_HIGH = 8,
    REC_HORIZONTAL_LOW = 9,
    REC_HORIZONTAL_HIGH = 10,
};

// The limits table: 31 words, three per calculation type.
inline constexpr size_t LIMIT_WORDS = 31;

// One calculation type: its bit and the string id of its name.
struct CalculationType
{
    uint16_t bit;
    uint32_t nameId;
};

// Types 1 to 10 in bit order; the name of type t is 18200 + t.
const std::array<CalculationType, TYPE_COUNT>& CalculationTypes();

// The lowest type bit of a configuration word among the ten, 0 for none.
uint16_t LowestTypeBit(uint32_t word);
// The type number (1 to 10) of a single type bit, 0 for none.
size_t TypeNumber(uint16_t bit);

// The lowest and highest map cell values and the highest module count of type t (1 to 10) in the
// module's 16-bit limits; 0 for a word the limits do not hold.
uint16_t LimitWord(std::span<const uint16_t> limits, size_t word);
inline uint16_t LowestCell(std::span<const uint16_t> limits, size_t t)
{
    return LimitWord(limits, 3 * t - 2);
}
inline uint16_t HighestCell(std::span<const uint16_t> limits, size_t t)
{
    return LimitWord(limits, 3 * t - 1);
}
inline uint16_t MaximumCount(std::span<const uint16_t> limits, size_t t)
{
    return LimitWord(limits, 3 * t);
}

// Whether the 32-bit limits table has its shape: 31 words, size word 124, and the lowest value of
// types 1 to 6 not above the highest.
bool LimitsTableValid(std::span<const uint32_t> table);
// The module's copy: 248, then the low halves of words 1 to 30.
std::vector<uint16_t> LimitsWords(std::span<const uint32_t> table);

// Brings every cell of a pilot map into the range of the type: the limits of its type, or for
// the temporal type its valid forms (0, or 0x8000 and above). False when nothing changed or the
// map does not hold its cells (words 1 and 2 its columns and rows, the cells after a header of 9
// words and the two axes).
bool ClampCells(std::vector<uint16_t>& map, uint16_t typeBit, std::span<const uint16_t> limits);

// Whether the record has the size of a module record (its content may still be unknown).
bool HasRecordShape(std::span<const uint16_t> record);

// The copy of a record that the dialogs edit: the structure marks set.
std::vector<uint16_t> EditedRecord(std::span<const uint16_t> record);

// A record word, 0 past the record's end.
uint16_t RecordWord(std::span<const uint16_t> record, size_t word);
// The vertical and horizontal scale input identifiers; 0 when the low half is 0.
uint32_t VerticalInput(std::span<const uint16_t> record);
uint32_t HorizontalInput(std::span<const uint16_t> record);

} // namespace vyrpil
