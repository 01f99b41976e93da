#pragma once

#include <cstdint>

// String-table ids of the module's own texts.
enum BnkString : uint32_t
{
    IDS_LOAD_FAILED = 17014,
};
