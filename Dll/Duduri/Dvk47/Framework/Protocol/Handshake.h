#pragma once

#include "Framework/Host/HostAbi.h"

#include <cstdint>

// The handshake's answer to the host: the library's product version (major in the upper half,
// minor in the lower) and the language of the resources in use; -1 for what the version resource
// does not hold; {0, 0} when the host is too old.
struct CModuleVersionReply
{
    int32_t productVersion;
    int32_t language;
};

inline constexpr int32_t MIN_HOST_VERSION = 0x50000;
inline constexpr int32_t LANGUAGE_FRENCH = 1036;

// The body of a module's handshake export, for any module name:
//   MODULE_EXPORT void HOST_CALL VYRCMD100(HostBuffer* buffer) { HandshakeExport(buffer, "VYRCMD"); }
// Registers the module, chooses its resources (loading <Library>FRA.so beside the library when
// the host runs in French) and answers a CModuleVersionReply in the buffer, which the host frees.
void HandshakeExport(HostBuffer* buffer, const char* moduleName);
