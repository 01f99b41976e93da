#pragma once

#include <cstdint>
#include <string>

class CModuleApp;

// Bits of an instance's state word that every module keeping a configuration shares; modules
// define their own bits above these.
inline constexpr uint32_t STATE_LOAD_FAILED = 0x1;
inline constexpr uint32_t STATE_LOADED = 0x2;
inline constexpr uint32_t STATE_BUSY = 0x4;
inline constexpr uint32_t STATE_RECHECK_PENDING = 0x8;
inline constexpr uint32_t STATE_ACTION_RUNNING = 0x10;
// The end of transmission resets the machine. No module bit uses 0x20 for anything else.
inline constexpr uint32_t STATE_RESET_WANTED = 0x20;

// Result of a module's configuration check.
inline constexpr int32_t CHECK_NOT_RECEIVED = -2;
inline constexpr int32_t CHECK_FORMAT_UNKNOWN = -1;
inline constexpr int32_t CHECK_ERRORS = 0;
inline constexpr int32_t CHECK_OK = 1;

// A result that marks its object in error: faults found, or a format the check does not know.
constexpr bool Faulty(int32_t result)
{
    return result == CHECK_ERRORS || result == CHECK_FORMAT_UNKNOWN;
}

// Instances below this index stand for no machine: nothing of theirs is sent to one.
inline constexpr int32_t FIRST_MACHINE_INDEX = 8;

// The part of every module's per-document record that the framework relies on: who the
// instance is (app, index), what the host said about it, and the names it works on.
class CModuleInstance
{
public:
    CModuleInstance(int32_t index, CModuleApp& app) : app(&app), index(index) {}
    virtual ~CModuleInstance() = default;
    CModuleInstance(const CModuleInstance&) = delete;
    CModuleInstance& operator=(const CModuleInstance&) = delete;

    // Destroys the instance's report windows; the library's shut-down calls it before
    // destroying the instance. Instances without a report have nothing to do.
    virtual void DestroyReports() {}
    // Whether the end of the running action may go to the host now; an instance that tracks its
    // actions answers true once per action. Others end whenever asked.
    virtual bool ClaimActionEnd() { return true; }

    bool IsMachine() const { return index >= FIRST_MACHINE_INDEX; }

    CModuleApp* app;
    int32_t index;
    int32_t instanceLevel = -1;
    std::wstring machineName = L"Machine";
    // The configuration object the open export received; close and save act only on it.
    std::string runName;
    // The object or action name of the export that began the running action.
    std::string actionName;
    uint32_t state = 0;
    int32_t checkResult = CHECK_NOT_RECEIVED;
};
