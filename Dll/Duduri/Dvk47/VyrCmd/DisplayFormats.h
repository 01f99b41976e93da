#pragma once

#include <cstdint>
#include <string>

namespace vyrcmd
{

// The texts the host shows for an ON/OFF output's state, eight columns each.
struct StateTexts
{
    std::string on;
    std::string off;
    std::string error;
};

// A cell of an output's first command map, or its first command value. A non-zero flag asks for
// the variation around 0x8000; an output whose check did not pass shows the raw value; PWM and
// later codes show a ratio of 0x8000, ON/OFF codes their state.
std::string CommandValueText(int32_t checkResult, uint16_t code, int32_t value, int32_t flag,
                             const StateTexts& texts);

// A camshaft or electric-motor duty cycle. With the selector set the value is centred on 0x4000
// (the delaying camshaft command, the asynchronous motor output), whatever the flag.
std::string DutyCycleText(bool selector, int32_t value, int32_t flag);

// A camshaft or electric-motor PID gain, centred on 0x8000; doubled with the selector set.
std::string PidGainText(bool selector, int32_t value);

} // namespace vyrcmd
