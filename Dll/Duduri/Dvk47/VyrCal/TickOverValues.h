#pragma once

#include <cstdint>

// The three tick-over values as BRA, RAC and RAP edit them: BASE_REGRAL, OFFSET_REGRAL and
// OFFSET_ANGRAL (BRA only the first).
struct TickOverValues
{
    int32_t base = 0;
    int32_t offset = 0;
    int32_t position = 0;
};
