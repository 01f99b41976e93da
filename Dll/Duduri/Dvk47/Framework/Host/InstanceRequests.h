#pragma once

#include <cstdint>
#include <string>

class CModuleInstance;

// Requests about the instance, the machine and the host.

// ACT_GET_INSTANCE_LEVEL into instanceLevel; reported.
bool GetInstanceLevel(CModuleInstance& inst);
// ACT_GET_MACHINE_NAME into machineName; reported, machineName kept on failure.
bool ReadMachineName(CModuleInstance& inst);
// Refreshes machineName from the host, quietly, and returns it ("Machine" until the host names
// the machine). Every message box and caption begins with it.
std::wstring GetMachineName(CModuleInstance& inst);

// ACT_GET_ACCESS_LEVEL with the caller's value (modules pass 5), which the answer replaces.
bool GetAccessLevel(CModuleInstance& inst, int32_t& level);
// The user's rights: the access level asked with 5 answers at most `highest` (unsigned).
bool HasRights(CModuleInstance& inst, uint32_t highest);
// ACT_GET_CONNECTION_STATE; -1 means no machine is connected.
bool GetConnectionState(CModuleInstance& inst, int32_t& state);
// ACT_GET_TIME_MS: the host's clock in milliseconds.
bool GetTimeMs(CModuleInstance& inst, int32_t& ms);
// ACT_SET_SAVE_STATUS with SAVE_REFUSED: the host does not save the Calibset.
bool RefuseSave(CModuleInstance& inst);

// The connection test of the procedures stepped by the timer: no machine (or a failed request)
// shows "Machine connection switch off", ends the action and answers false.
inline constexpr uint32_t IDS_CONNECTION_OFF = 17011;
bool CheckConnection(CModuleInstance& inst);
