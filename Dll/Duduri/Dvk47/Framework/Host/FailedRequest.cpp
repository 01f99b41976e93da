#include "Framework/Host/FailedRequest.h"

#include "Framework/Host/HostCall.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Protocol/MessageCaption.h"
#include "Framework/Protocol/ModuleApp.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"
#include "plat/MessageBox.h"

uint32_t FailedRequestTextId(const CModuleInstance& inst, int32_t code)
{
    const uint32_t base = inst.app ? inst.app->traits.failTextBase : IDS_FAIL_UNKNOWN;
    switch (code)
    {
    case HOST_ERR_DATA:
    case HOST_ERR_TARGET:
    case HOST_ERR_ACTION:
    case HOST_ERR_RIGHTS:
    case HOST_ERR_TRANSFER:
        return base + 1 + static_cast<uint32_t>(code);
    case HOST_ERR_INTERNAL:
        return base + 1;
    default:
        return base;
    }
}

void ReportFailedRequest(CModuleInstance& inst, int32_t code)
{
    ShowMachineMessage(inst, FailedRequestTextId(inst, code), MB_ERROR);
}

void EndAction(CModuleInstance& inst)
{
    if (inst.ClaimActionEnd())
        EndAction(inst, inst.actionName);
}

void EndAction(CModuleInstance& inst, const std::string& name)
{
    HostBuffer buffer;
    CallHost(inst.app, inst.index, ACT_END_ACTION, name, buffer);
    FreeData(buffer);
}

int ShowMachineMessage(CModuleInstance& inst, const std::wstring& text, uint32_t style)
{
    // A muted slot is closing: nothing of it is shown any more.
    if (inst.app && inst.app->Muted(static_cast<uint32_t>(inst.index)))
        return plat::IDCANCEL;
    const std::wstring message = GetMachineName(inst) + L"\n" + text;
    return plat::ShowMessageBox(plat::MainWindow(), message, MessageBoxCaption(), style);
}

int ShowMachineMessage(CModuleInstance& inst, uint32_t textId, uint32_t style)
{
    return ShowMachineMessage(inst, LoadTextW(textId), style);
}
