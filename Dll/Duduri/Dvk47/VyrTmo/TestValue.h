#pragma once

#include <cstdint>
#include <span>

// The ignition test command's value from the test map (a map that CheckMapTable accepts): the map
// read at engine speed 3000 on its first axis and at `voltage` on its second, interpolated where
// its flags allow, scaled by 40000 / 65536.
int32_t TestValueFromMap(std::span<const uint16_t> map, int32_t voltage);
