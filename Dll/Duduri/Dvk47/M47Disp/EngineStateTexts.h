#pragma once

#include <cstdint>
#include <string>

namespace m47disp
{

// The combined state word: the phase measurement's flags in the high half, the engine speed
// measurement's in the low half.
uint32_t CombinedState(int32_t rpmFlags, int32_t phaseFlags);

// The bits each text depends on: a change of one of them rewrites the text.
inline constexpr uint32_t REGIME_TEXT_BITS = 0xF777F87D;
inline constexpr uint32_t ENGINE_TEXT_BITS = 0x8000007F;

// The engine, synchronisation and (once phased) phase sensor lines, each a label, a tab and a
// state word, joined by line feeds.
std::string RegimeText(uint32_t state);
// Whether the engine is phased, as one such line.
std::string EngineText(uint32_t state);

} // namespace m47disp
