#pragma once

#include <cstdint>

// The calling convention of every function that crosses the host boundary: the callee removes
// its arguments on 32-bit Windows; other targets have one convention.
#if defined(_WIN32) && !defined(_WIN64)
#define HOST_CALL __stdcall
#else
#define HOST_CALL
#endif

// Marks a function the host finds by name: undecorated and visible outside the library.
#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

// Carries a request's payload to the host and its reply back. size -1: data points to one 32-bit
// integer; a positive size: data points to that many bytes; 0: nothing.
struct HostBuffer
{
    int32_t size = 0;
    void* data = nullptr;
};

using ActionDllFn = int32_t(HOST_CALL*)(int32_t index, int32_t code, const char* name, HostBuffer* buffer);

// Results of ACTIONDLL. The module also uses HOST_ERR_INTERNAL for a reply of the wrong shape and
// for a host that offers no ACTIONDLL at all.
enum HostResult : int32_t
{
    HOST_OK = 0,
    HOST_ERR_DATA = 1,
    HOST_ERR_TARGET = 2,
    HOST_ERR_ACTION = 3,
    HOST_ERR_RIGHTS = 4,
    HOST_ERR_TRANSFER = 5,
    HOST_ERR_INTERNAL = -1,
};

// The value that refuses the saving of the Calibset (ACT_SET_SAVE_STATUS).
inline constexpr int32_t SAVE_REFUSED = -3;
