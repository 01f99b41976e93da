// The actions: the configuration editor and the rail piloting map scales, their write-back.
#include "EmgInstance.h"

#include "EmgEditor.h"
#include "RailMapDialog.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"

namespace
{

// The engine words of the rail piloting maps' scale pairs.
constexpr size_t RAIL1_SCALES = 30;
constexpr size_t RAIL2_SCALES = 26;

// Written, and so transmitted, in this order: the engine table last.
constexpr EmgTable kWriteOrder[TABLE_COUNT] = {TABLE_FLYWHEEL,       TABLE_TOOTH_INTERVAL,  TABLE_TOOTH_ANGLE,
                                               TABLE_TOOTH_POSITION, TABLE_TOOTH_REFERENCE, TABLE_ENGINE};

} // namespace

// A second begin of the running action's own name must not end it in the host.
bool CEmgInstance::BusyRefusalEnds(const std::string& name) const
{
    return name != actionName;
}

// The begin's own refusals (CheckEditAllowed) judge the data, in their order.
int32_t CEmgInstance::ActionCheckResult(int kind) const
{
    (void)kind;
    return CHECK_OK;
}

bool CEmgInstance::CheckEditAllowed()
{
    uint32_t refusal = 0;
    for (size_t t = 0; t < TABLE_COUNT && !refusal; ++t)
        if (GetVariableClass(*this, tableNames[t], true) == 0)
            refusal = IDS_NOT_RECEIVED;
    if (!refusal && (state & STATE_FLYWHEEL_WRITING))
        refusal = IDS_FLYWHEEL_WRITING;
    if (!refusal && checkResult == CHECK_FORMAT_UNKNOWN)
        refusal = IDS_FORMAT_UNKNOWN;
    if (!refusal)
        return true;
    Message(refusal, MB_ERROR);
    EndAction(*this);
    return false;
}

ActionOutcome CEmgInstance::RunAction(int kind)
{
    if (!CheckEditAllowed())
        return ActionOutcome::Ended;
    writeFailed_ = false;
    int result = plat::IDCANCEL;
    if (kind == ACTION_RAIL1_SCALES)
        result = RunMapDialog(RAIL1_SCALES);
    else if (kind == ACTION_RAIL2_SCALES)
        result = RunMapDialog(RAIL2_SCALES);
    else
        result = RunEditor();
    if (writeFailed_)
        return ActionOutcome::Ended;
    return result == plat::IDOK ? ActionOutcome::Accepted : ActionOutcome::Cancelled;
}

int CEmgInstance::RunMapDialog(size_t wordIndex)
{
    const std::wstring caption =
        LoadTextW(IDS_MAP_CAPTION) + (wordIndex == RAIL1_SCALES ? L"1) " : L"2) ") + GetMachineName(*this);
    CZorCalMapDialog dialog(plat::MainWindow(), *this, caption, wordIndex, tables[TABLE_ENGINE]);
    return RunModal(dialog);
}

int CEmgInstance::RunEditor()
{
    const EditorTables copies{tables, cylinderCaps, phaseCaps, ignitionCaps, injectionCaps, railMapList};
    CZorCalEmgDialog dialog(plat::MainWindow(), *this,
                            LoadTextW(IDS_EDITOR_CAPTION) + L" " + GetMachineName(*this), copies);
    return RunModal(dialog);
}

bool CEmgInstance::WriteBackTables(const std::array<vyremg::Words, TABLE_COUNT>& edited)
{
    if (!(state & STATE_ACTION_RUNNING))
        return false;
    for (EmgTable table : kWriteOrder)
    {
        if (edited[table] == tables[table])
            continue;
        if (!WriteValueArray16(*this, tableNames[table], edited[table]))
        {
            writeFailed_ = true;
            EndAction(*this);
            return false;
        }
        MarkWritten(tableNames[table]);
    }
    actionInProgress = 0;
    return true;
}

bool CEmgInstance::WriteEngineScales(const vyremg::Words& engine)
{
    std::array<vyremg::Words, TABLE_COUNT> edited = tables;
    edited[TABLE_ENGINE] = engine;
    return WriteBackTables(edited);
}
