#include "MisInstance.h"

#include "CutoffDialog.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

using namespace vyrmis;

void CMisInstance::CancelCutoff(const std::string& name)
{
    if (state & STATE_CUTOFF_RUNNING)
        CancelAction(name);
}

void CMisInstance::CutoffTransmitted(const std::string& name)
{
    if ((state & STATE_CUTOFF_RUNNING) && name == CUTOFF_ITEM)
        EndOfTransmission(name);
}

ActionOutcome CMisInstance::RunAction(int kind)
{
    (void)kind;
    return RunCutoff();
}

uint32_t CMisInstance::RunningBit(int kind) const
{
    (void)kind;
    return STATE_CUTOFF_RUNNING;
}

uint32_t CMisInstance::RunningBits() const
{
    return STATE_CUTOFF_RUNNING;
}

bool CMisInstance::ReadCutoff()
{
    if (!HasVariable(*this, CUTOFF_ITEM))
        return false;
    if (GetVariableClass(*this, CUTOFF_ITEM, true) == 0)
    {
        Message(IDS_NOT_RECEIVED, MB_ERROR);
        return false;
    }
    return ReadValueInt(*this, CUTOFF_ITEM, cutoffValue);
}

ActionOutcome CMisInstance::RunCutoff()
{
    if (!ReadCutoff())
    {
        EndAction(*this);
        return ActionOutcome::Ended;
    }
    CZorCalCutDialog dialog(plat::MainWindow(), LoadTextW(IDS_CUTOFF_TITLE) + L" " + machineName,
                            cutoffValue);
    return RunEditDialog(dialog,
                         [&]
                         {
                             cutoffValue = dialog.Value();
                             if (!WriteValueInt(*this, CUTOFF_ITEM, cutoffValue))
                             {
                                 EndAction(*this);
                                 return false;
                             }
                             MarkWritten(CUTOFF_ITEM);
                             return true;
                         });
}
