#include "host/Host.h"

// The callback every module finds in the main executable. Without a host session every request
// fails as an internal error; nothing escapes as an exception.
extern "C" __attribute__((visibility("default"))) int32_t HOST_CALL ACTIONDLL(int32_t index, int32_t code,
                                                                              const char* name,
                                                                              HostBuffer* buffer)
{
    host::Host* current = host::Host::Current();
    if (!current)
        return host::HOST_ERR_INTERNAL;
    try
    {
        return current->Handle(index, code, name, buffer);
    }
    catch (...)
    {
        return host::HOST_ERR_INTERNAL;
    }
}
