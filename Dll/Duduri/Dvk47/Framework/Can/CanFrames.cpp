#include "Framework/Can/CanFrames.h"

#include "Framework/Can/CanTables.h"

#include <algorithm>

namespace
{

// Bits of an identifier's high word kept in the reception list: all but the emission bit.
constexpr uint16_t RECEPTION_HIGH_BITS = 0x9FFF;

size_t SlotAt(size_t s, size_t word)
{
    return FRAME_HEADER_WORDS + SLOT_WORDS * s + word;
}

void SetCount(CanFrame& frame)
{
    frame[FRAME_SLOTS] = static_cast<uint16_t>((frame.size() - FRAME_HEADER_WORDS) / SLOT_WORDS);
}

} // namespace

std::vector<CanFrame> CutFrames(const std::vector<uint16_t>& words, size_t first)
{
    std::vector<CanFrame> frames;
    for (size_t x = first; x + FRAME_HEADER_WORDS <= words.size();)
    {
        const size_t end =
            x + FRAME_HEADER_WORDS + SLOT_WORDS * std::min<size_t>(words[x + FRAME_SLOTS], MAX_SLOTS);
        if (end > words.size())
            break;
        frames.emplace_back(words.begin() + static_cast<std::ptrdiff_t>(x),
                            words.begin() + static_cast<std::ptrdiff_t>(end));
        SetCount(frames.back());
        x = end;
    }
    return frames;
}

size_t SlotCount(const CanFrame& frame)
{
    if (frame.size() < FRAME_HEADER_WORDS)
        return 0;
    return std::min<size_t>(frame[FRAME_SLOTS], (frame.size() - FRAME_HEADER_WORDS) / SLOT_WORDS);
}

uint16_t SlotWordOf(const CanFrame& frame, size_t s, size_t word)
{
    return s < SlotCount(frame) ? frame[SlotAt(s, word)] : 0;
}

void SetSlotWord(CanFrame& frame, size_t s, size_t word, uint16_t value)
{
    if (s < SlotCount(frame))
        frame[SlotAt(s, word)] = value;
}

bool IsEmissionFrame(const CanFrame& frame)
{
    return frame.size() > FRAME_ID_HIGH && (frame[FRAME_ID_HIGH] & HIGH_EMISSION) != 0;
}

bool IsLongFrame(const CanFrame& frame)
{
    return frame.size() > FRAME_ID_HIGH && (frame[FRAME_ID_HIGH] & HIGH_LONG) != 0;
}

void ResizeSlots(CanFrame& frame, size_t n)
{
    n = std::min(n, MAX_SLOTS);
    const size_t had = SlotCount(frame);
    frame.resize(SlotAt(std::min(had, n), 0));
    for (size_t g = had; g < n; ++g)
    {
        const std::vector<uint16_t> slot = NewSlot(g);
        frame.insert(frame.end(), slot.begin(), slot.end());
    }
    SetCount(frame);
}

void InsertSlot(CanFrame& frame, size_t g)
{
    const size_t n = SlotCount(frame);
    if (n >= MAX_SLOTS || g > n)
        return;
    frame.resize(SlotAt(n, 0));
    for (size_t s = g; s < n; ++s)
        frame[SlotAt(s, SLOT_POSITIONS)] = PositionAfterInsert(frame[SlotAt(s, SLOT_POSITIONS)]);
    const std::vector<uint16_t> slot = NewSlot(g);
    frame.insert(frame.begin() + static_cast<std::ptrdiff_t>(SlotAt(g, 0)), slot.begin(), slot.end());
    SetCount(frame);
}

void SuppressSlot(CanFrame& frame, size_t g)
{
    const size_t n = SlotCount(frame);
    if (g >= n)
        return;
    frame.resize(SlotAt(n, 0));
    for (size_t s = g + 1; s < n; ++s)
        frame[SlotAt(s, SLOT_POSITIONS)] = PositionAfterSuppress(frame[SlotAt(s, SLOT_POSITIONS)]);
    frame.erase(frame.begin() + static_cast<std::ptrdiff_t>(SlotAt(g, 0)),
                frame.begin() + static_cast<std::ptrdiff_t>(SlotAt(g + 1, 0)));
    SetCount(frame);
}

int32_t CheckedBusType(const CanProfile& profile, uint16_t busType, const std::vector<CanFrame>& frames)
{
    for (const CanProfile::Reservation& reservation : profile.reservations)
    {
        if (reservation.busType != busType)
            continue;
        for (const CanFrame& frame : frames)
        {
            // An 11-bit emission identifier: the high word holds the emission bit alone.
            if (frame.size() > FRAME_ID_HIGH && frame[FRAME_ID_HIGH] == HIGH_EMISSION &&
                frame[FRAME_ID_LOW] >= reservation.range.first &&
                frame[FRAME_ID_LOW] <= reservation.range.last)
                return reservation.range.refusal;
        }
    }
    return busType;
}

std::vector<uint16_t> BuildFrameTable(const std::vector<CanFrame>& frames, uint16_t maskType,
                                      uint16_t busType)
{
    std::vector<uint16_t> receptions;
    std::vector<size_t> offsets;
    size_t offset = 0;
    for (const CanFrame& frame : frames)
    {
        if (!IsEmissionFrame(frame) && frame.size() > FRAME_ID_HIGH)
            receptions.insert(
                receptions.end(),
                {frame[FRAME_ID_LOW], static_cast<uint16_t>(frame[FRAME_ID_HIGH] & RECEPTION_HIGH_BITS)});
        for (size_t s = 0; s < SlotCount(frame); ++s)
            if (SlotWordOf(frame, s, SLOT_KIND) != NO_KIND)
                offsets.push_back(offset + SlotAt(s, 0));
        offset += frame.size();
    }
    const size_t base = offsets.size() + receptions.size() + 4;
    std::vector<uint16_t> table{0, static_cast<uint16_t>(offsets.size())};
    for (const size_t at : offsets)
        table.push_back(static_cast<uint16_t>(at + base));
    table.push_back(maskType & MASK_TYPE_BITS);
    table.push_back(static_cast<uint16_t>(receptions.size() / 2));
    table.insert(table.end(), receptions.begin(), receptions.end());
    table.push_back(busType);
    for (const CanFrame& frame : frames)
        table.insert(table.end(), frame.begin(), frame.end());
    table[0] = static_cast<uint16_t>(table.size() * 2);
    return table;
}
