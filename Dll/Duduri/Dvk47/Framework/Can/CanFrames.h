#pragma once

#include "Framework/Can/CanProfile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The frames of a frame table as the editor works on them: one word list each (period, identifier
// low and high, slot count n, then four words a slot). Pure: no host.
using CanFrame = std::vector<uint16_t>;

// The frames from `first` on, one after the other; a frame the words cut short ends them.
std::vector<CanFrame> CutFrames(const std::vector<uint16_t>& words, size_t first);

// The slots the frame holds (its n, as far as its words hold them).
size_t SlotCount(const CanFrame& frame);
// Word `word` of slot s; 0 for a slot the frame does not hold.
uint16_t SlotWordOf(const CanFrame& frame, size_t s, size_t word);
void SetSlotWord(CanFrame& frame, size_t s, size_t word, uint16_t value);
bool IsEmissionFrame(const CanFrame& frame);
bool IsLongFrame(const CanFrame& frame);

// n slots: new ones at the end take the defaults of their index, fewer cut the last ones.
void ResizeSlots(CanFrame& frame, size_t n);
// A new slot at index g; the slots that move one place further shift their positions.
void InsertSlot(CanFrame& frame, size_t g);
// Slot g goes; the later ones shift their positions back.
void SuppressSlot(CanFrame& frame, size_t g);

// The bus-type word for `busType`, or the profile's refusal when an 11-bit emission frame uses an
// identifier the type reserves.
int32_t CheckedBusType(const CanProfile& profile, uint16_t busType, const std::vector<CanFrame>& frames);

// The whole frame table of these frames: directory, mask type, reception identifiers, bus type.
std::vector<uint16_t> BuildFrameTable(const std::vector<CanFrame>& frames, uint16_t maskType,
                                      uint16_t busType);
