#pragma once

// Every allocation of the process goes through this program's operator new and delete, which
// keep the bytes held; the modules, loaded later, take the program's operators too.

#include <cstddef>

namespace bench
{

// Bytes held in blocks from operator new (as the allocator sized them), now.
size_t LiveBytes();

} // namespace bench
