#pragma once

#include <cstdint>
#include <string>

namespace vyrpil
{

// The numbers of the pilot display texts, eight columns each.

// The value in hexadecimal: two blanks, "0x" and at least four digits.
std::string HexText(int32_t value);
// A value of 1/1024 units with five decimals, both parts truncated (the average coefficient).
std::string AverageText(int32_t value);
// A quantity in hundredths shown with three decimals (a time in seconds).
std::string HundredthsText(uint32_t hundredths);
// A variation around 0x8000 of a time in hundredths, in seconds with three decimals and a sign.
std::string TimeVariationText(int32_t value);

} // namespace vyrpil
