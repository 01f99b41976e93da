#pragma once

#include "plat/Constants.h"

#include <cstdint>
#include <string>

class CModuleInstance;

// Offsets of the failed-request texts from the module's first id (17000, or 30000 in the display
// modules); the ids below are those of the modules built on 17000.
enum FailText : uint32_t
{
    IDS_FAIL_UNKNOWN = 17000,
    IDS_FAIL_INTERNAL = 17001,
    IDS_FAIL_DATA = 17002,
    IDS_FAIL_TARGET = 17003,
    IDS_FAIL_ACTION = 17004,
    IDS_FAIL_RIGHTS = 17005,
    IDS_FAIL_TRANSFER = 17006,
};

// The string id that explains a failed request's result code, in the instance's module.
uint32_t FailedRequestTextId(const CModuleInstance& inst, int32_t code);

// Shows the machine name and the text of the failed request's code, with the error icon.
void ReportFailedRequest(CModuleInstance& inst, int32_t code);

// Tells the host that the action begun under the instance's actionName is over, once per action
// (CModuleInstance::ClaimActionEnd). Never reported.
void EndAction(CModuleInstance& inst);
// The same for an action that never started: the name given to the refused export.
void EndAction(CModuleInstance& inst, const std::string& name);

// The style of an error message: the OK button and the error icon.
inline constexpr uint32_t MB_ERROR = plat::MB_OK | plat::MB_ICONERROR;

// A message box whose text is the machine name, a line break and `text`; returns the button.
int ShowMachineMessage(CModuleInstance& inst, const std::wstring& text, uint32_t style);
// The same with a string-table text.
int ShowMachineMessage(CModuleInstance& inst, uint32_t textId, uint32_t style);
