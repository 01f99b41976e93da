#include "MisInstance.h"

#include "CoilDialog.h"
#include "CutoffDialog.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/EngineTables.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"

using namespace vyrmis;

namespace
{

// The smallest coil map the action works on: the header and one point of each axis.
constexpr size_t kMinMapBytes = 18;

} // namespace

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

void CMisInstance::CancelCoil(const std::string& name)
{
    if (state & STATE_COIL_RUNNING)
        CancelAction(name);
}

void CMisInstance::CoilTransmitted(const std::string& name)
{
    if ((state & STATE_COIL_RUNNING) && name == coilMapName)
        EndOfTransmission(name);
}

// The coil map: the host's target of the action, else the text after the action name's first "_".
bool CMisInstance::FindActionTarget(int kind)
{
    if (kind != ACTION_COIL)
        return true;
    return FindActionObject(*this, actionName, coilMapName);
}

ActionOutcome CMisInstance::RunAction(int kind)
{
    return kind == ACTION_COIL ? RunCoil() : RunCutoff();
}

uint32_t CMisInstance::RunningBit(int kind) const
{
    return kind == ACTION_COIL ? STATE_COIL_RUNNING : STATE_CUTOFF_RUNNING;
}

uint32_t CMisInstance::RunningBits() const
{
    return STATE_CUTOFF_RUNNING | STATE_COIL_RUNNING;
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

bool CMisInstance::ReadCoilTables()
{
    if (GetVariableClass(*this, coilMapName, true) == 0 ||
        GetVariableClass(*this, ENGINE_TABLE_NAME, true) == 0)
    {
        Message(IDS_NOT_RECEIVED, MB_ERROR);
        return false;
    }
    // A table left from an earlier action must not stand in for one that cannot be read now.
    coilMap.clear();
    engineTable.clear();
    flywheelTable.clear();
    if (!ReadValueArray16(*this, coilMapName, coilMap))
        return false;
    if (coilMap.size() * 2 < kMinMapBytes || !CheckMapTable(coilMap))
    {
        Message(IDS_MAP_FORMAT, MB_ERROR);
        return false;
    }
    if (!ReadValueArray16(*this, ENGINE_TABLE_NAME, engineTable) ||
        !CheckTableLength(engineTable, ENGINE_TABLE_BYTES) ||
        !ReadValueArray16(*this, FLYWHEEL_NAME, flywheelTable) ||
        !CheckTableLength(flywheelTable, FLYWHEEL_BYTES))
    {
        Message(IDS_ENGINE_FORMAT, MB_ERROR);
        return false;
    }
    return true;
}

ActionOutcome CMisInstance::RunCoil()
{
    if (!ReadCoilTables())
    {
        EndAction(*this);
        return ActionOutcome::Ended;
    }
    CZorCalCboDialog dialog(plat::MainWindow(), *this, LoadTextW(IDS_COIL_TITLE) + L" " + machineName);
    const int result = RunModal(dialog);
    if (dialog.WriteFailed())
        return ActionOutcome::Ended;
    return result == plat::IDOK ? ActionOutcome::Accepted : ActionOutcome::Cancelled;
}
