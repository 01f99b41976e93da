#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The auxiliary CAN tables of the Calibset, as the module reads them. Pure: no host.

// The CAN configuration table (32-bit words): what the ECU accepts and the pairs of reception
// variables and their init/error value variables.
struct CanConfiguration
{
    uint32_t frameTableId = 0;
    uint32_t valueTableId = 0;
    uint16_t maxFrames = 0;
    uint16_t capabilityMask = 0;
    uint16_t maskType = 0;
    // Per pair, in table order.
    std::vector<uint32_t> receptionIds;
    std::vector<uint32_t> valueIds;
};

// The table when it is usable: its size word agrees with its length, it holds at least one pair,
// a capability mask of no bit outside capabilityBits and a mask type of 0 or 0x2000.
std::optional<CanConfiguration> ParseCanConfiguration(const std::vector<uint32_t>& words,
                                                      uint16_t capabilityBits);

// In memory: [8, maximum frames, capability mask, mask type].
enum BusHeaderWord : size_t
{
    BUS_HEADER_SIZE,
    BUS_MAX_FRAMES,
    BUS_CAPABILITY,
    BUS_MASK_TYPE,
    BUS_HEADER_WORDS,
};
std::vector<uint16_t> BusHeader(const CanConfiguration& config);
// The word of the header, 0 past its end (a header emptied by a failed load).
uint16_t BusHeaderWordOf(const std::vector<uint16_t>& header, size_t word);

// The frame table (16-bit words): its size word, U directory entries, the mask type, W reception
// identifiers of two words, the bus-type word, then the frames.
inline constexpr uint16_t MASK_TYPE_BITS = 0x2000;

// The word of a 32-bit identifier word that says emission (in its high half), and 29 bits.
inline constexpr uint32_t ID_EMISSION = 0x40000000;
inline constexpr uint32_t ID_LONG = 0x80000000;
inline constexpr uint16_t HIGH_EMISSION = 0x4000;
inline constexpr uint16_t HIGH_LONG = 0x8000;

// A frame: period, identifier low and high, slot count n, then n slots of four words.
enum FrameWord : size_t
{
    FRAME_PERIOD,
    FRAME_ID_LOW,
    FRAME_ID_HIGH,
    FRAME_SLOTS,
    FRAME_HEADER_WORDS,
};
enum SlotWord : size_t
{
    SLOT_NUMBER,
    SLOT_KIND,
    SLOT_VALUE,
    SLOT_POSITIONS,
    SLOT_WORDS,
};
inline constexpr size_t MAX_SLOTS = 8;
inline constexpr uint16_t NO_KIND = 0xFFFF;
inline constexpr uint16_t NO_BYTE = 0xFF;
inline constexpr uint16_t NO_POSITION = 0xFFFF;

// The table's header as far as the table holds it: U, the mask type, W, the bus-type word and the
// first frame's index. `complete` is false when the table stops before its first frame.
struct FrameTableLayout
{
    bool complete = false;
    size_t directory = 0;
    size_t receptions = 0;
    size_t firstFrame = 0;
    uint16_t maskType = 0;
    uint16_t busType = 0;
};
FrameTableLayout LayoutOf(const std::vector<uint16_t>& table);
// Reception identifier j (0 from the first) of a complete table.
uint32_t ReceptionIdAt(const std::vector<uint16_t>& table, const FrameTableLayout& layout, size_t j);

uint32_t FrameId(const std::vector<uint16_t>& frame, size_t at = 0);
// The CAN identifier of an identifier word lies in the range of its width.
bool IdentifierInRange(uint32_t id);
bool IdentifierInRange(uint32_t value, bool longId);

// [10, 0, mask type, 0, 0]: no directory, no reception frame, not activated, no frame.
std::vector<uint16_t> EmptyConfiguration(uint16_t maskType);
// A new frame: period 0, 11-bit reception identifier 0x7FF, no slot.
std::vector<uint16_t> NewFrame();
// The byte positions of a new slot at index g: bytes 2g and 2g + 1, none from g = 4.
uint16_t DefaultPosition(size_t g);
std::vector<uint16_t> NewSlot(size_t g);
// A slot that moves one place further when one is inserted before it, and one place back.
uint16_t PositionAfterInsert(uint16_t positions);
uint16_t PositionAfterSuppress(uint16_t positions);

uint16_t LowByte(uint16_t positions);
uint16_t HighByte(uint16_t positions);

// The number a reception variable's name carries in hexadecimal after its first "_"; none when it
// has no "_" or the whole rest is not hexadecimal.
std::optional<uint32_t> ReceptionNumber(const std::string& name);
