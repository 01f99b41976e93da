// The least a module can do for the host, as the benchmarks' floor: a handshake that answers its
// record and nothing else, and a display export that formats one eight-column text into a host
// block.
#include "Framework/Host/HostAbi.h"

#include <plat/Memory.h>
#include <plat/Resources.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

// Every library the host loads carries a resource bundle; the floor's is empty.
MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{};
    return &bundle;
}

MODULE_EXPORT void HOST_CALL FLOOR100(HostBuffer* buffer)
{
    const int32_t record[2] = {0x10000, 1033};
    buffer->data = plat::HostAlloc(sizeof record);
    buffer->size = sizeof record;
    std::memcpy(buffer->data, record, sizeof record);
}

MODULE_EXPORT char* HOST_CALL FLOORTXT(uint32_t, uint32_t, int32_t value, int32_t)
{
    char* text = static_cast<char*>(plat::HostAlloc(9));
    std::snprintf(text, 9, "%8d", value);
    return text;
}
