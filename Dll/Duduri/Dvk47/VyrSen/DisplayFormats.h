#pragma once

#include <cstdint>
#include <string>

namespace vyrsen
{

// The ECU's value that stands for no variation.
inline constexpr int32_t NO_VARIATION = 0x8000;

// A value as the host shows it without any other knowledge: the signed variation around 0x8000
// with the flag set, else the value itself.
std::string PlainText(int32_t value, int32_t flag);
// The signed variation around 0x8000.
std::string VariationText(int32_t value);
// A millivolt value in the decimal resolution of the mode (0: thousandths, 1: tenths, any other:
// none), signed as a variation with the flag set.
std::string MillivoltText(int32_t mode, int32_t value, int32_t flag);

// The state word an ON/OFF value shows: a transition (the flag set) by the side of 0x8000 it lies
// on; a state by the value, where `strict` makes anything other than 0 and 1 unknown.
enum class OnOffWord
{
    On,
    Off,
    Stable,
    Unknown,
    ToOn,
    ToOff,
};
OnOffWord OnOffWordOf(int32_t value, int32_t flag, bool strict);

} // namespace vyrsen
