#include "PilInstance.h"

#include "CalAffDialog.h"
#include "CalMapDialog.h"
#include "CalOrdDialog.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

#include <algorithm>

using namespace vyrpil;

void CPilInstance::CancelSetAction(const std::string& name)
{
    if (!(state & STATE_ACTION_RUNNING) || name != actionName)
        return;
    CancelAction(name);
    editedModule = -1;
}

void CPilInstance::EndSetTransmission(const std::string& name)
{
    if (state & STATE_ACTION_RUNNING)
        EndOfTransmission(name);
}

// The SET-level actions send records and maps: the error of either ends the action.
void CPilInstance::SetTransmissionError(const std::string& name)
{
    if (state & STATE_ACTION_RUNNING && (FindRecord(name) != -1 || FindMap(name) != -1))
        TransmissionError(name);
}

void CPilInstance::CancelOrderAction(const std::string& name)
{
    if (!(state & STATE_ORDER_ACTION) || name != actionName)
        return;
    orderActionOpen = 0;
    CancelAction(name);
}

void CPilInstance::EndOrderTransmission(const std::string& name)
{
    if (state & STATE_ORDER_ACTION && name == orderTableName)
        EndOfTransmission(name);
}

void CPilInstance::OrderTransmissionError(const std::string& name)
{
    if (state & STATE_ORDER_ACTION && name == orderTableName)
        TransmissionError(name);
}

bool CPilInstance::FindActionTarget(int kind)
{
    if (kind == ACTION_ORDER)
    {
        orderActionOpen = 1;
        return true;
    }
    std::string target;
    if (!GetActionTarget(*this, actionName, target))
        return false;
    mapTargeted_ = FindMap(target) != -1;
    if (kind == ACTION_SET || kind == ACTION_CLAMP)
    {
        if (kind == ACTION_CLAMP && !mapTargeted_)
            return false;
        pendingModule = editedModule = mapTargeted_ ? FindMap(target) : FindObject(target);
        return pendingModule != -1;
    }
    pendingModule = editedModule = FindObject(target);
    // A copy or paste of an object that is no module's is refused with a message (DataRefusal).
    return kind != ACTION_REINIT || pendingModule != -1;
}

int32_t CPilInstance::ActionCheckResult(int kind) const
{
    if (kind == ACTION_ORDER)
        return orderState;
    const int32_t result =
        pendingModule < 0 ? CHECK_NOT_RECEIVED : ModuleState(static_cast<size_t>(pendingModule));
    // The clamp needs the module's limits to hold: a module with faults is refused like one of
    // unknown format.
    return kind == ACTION_CLAMP && result == CHECK_ERRORS ? CHECK_FORMAT_UNKNOWN : result;
}

uint32_t CPilInstance::DataRefusal(int kind)
{
    switch (kind)
    {
    case ACTION_COPY:
        return CopyRefusal();
    case ACTION_PASTE:
    case ACTION_SPECIAL_PASTE:
        return PasteRefusal(kind);
    case ACTION_REINIT:
        return ReinitRefusal();
    default:
        break;
    }
    const int32_t result = ActionCheckResult(kind);
    if (result == CHECK_NOT_RECEIVED)
        return IDS_NOT_RECEIVED;
    if (result == CHECK_FORMAT_UNKNOWN)
        return kind == ACTION_ORDER ? IDS_ORDER_FORMAT_UNKNOWN : IDS_FORMAT_UNKNOWN;
    return 0;
}

// The refusals that concern the module's record name it; those of the copy, the paste and the
// reinitialisation do not, but for a copied record of unknown format.
std::wstring CPilInstance::RefusalTitle(int kind, uint32_t refusal)
{
    if (kind == ACTION_ORDER || pendingModule < 0)
        return {};
    if (kind != ACTION_SET && kind != ACTION_CLAMP && refusal != IDS_FORMAT_UNKNOWN)
        return {};
    return RecordTitle(static_cast<size_t>(pendingModule));
}

std::wstring CPilInstance::TransmissionTitle(const std::string& name)
{
    const int32_t record = FindRecord(name);
    const int32_t m = record != -1 ? record : FindMap(name);
    return m < 0 ? std::wstring() : RecordTitle(static_cast<size_t>(m));
}

std::wstring CPilInstance::RecordTitle(size_t m)
{
    std::wstring text;
    if (!GetVariableTextEx(*this, GetTableName(m), text))
        return {};
    return text;
}

bool CPilInstance::StoreEditedRecord(const std::vector<uint16_t>& edited)
{
    if (!(state & STATE_ACTION_RUNNING) || pendingModule < 0)
        return true;
    if (!WriteChangedRecord(static_cast<size_t>(pendingModule), edited))
        return false;
    editedModule = -1;
    return true;
}

bool CPilInstance::WriteChangedRecord(size_t m, const std::vector<uint16_t>& record)
{
    const std::span<const uint16_t> stored = RecordOf(m);
    if (std::equal(record.begin(), record.end(), stored.begin(), stored.end()))
        return true;
    const std::string name = GetTableName(m);
    if (!WriteValueArray16(*this, name, record))
    {
        EndAction(*this);
        return false;
    }
    MarkWritten(name);
    return true;
}

// The written map goes to the machine like every written record: only online (index 8 or more,
// a connection), so that an offline data set never asks for a transmission.
bool CPilInstance::WriteMap(const std::string& map, const std::vector<uint16_t>& words)
{
    if (!WriteValueArray16(*this, map, words))
        return false;
    MarkWritten(map);
    return true;
}

bool CPilInstance::StoreOrderTable(const std::vector<uint16_t>& table)
{
    if (table == orderTable)
    {
        orderActionOpen = 0;
        return true;
    }
    if (!WriteValueArray16(*this, orderTableName, table))
    {
        EndAction(*this);
        return false;
    }
    lastValidOrder = table;
    state |= STATE_ORDER_WRITTEN;
    orderActionOpen = 0;
    MarkWritten(orderTableName);
    return true;
}

std::wstring CPilInstance::ModuleCaption(size_t m)
{
    std::wstring title = RecordTitle(m);
    if (title.empty())
        title = LoadTextW(IDS_PILOT_MODULES);
    return title + L" " + GetMachineName(*this);
}

ActionOutcome CPilInstance::RunAction(int kind)
{
    if (kind == ACTION_ORDER)
        return RunOrderDialog();
    switch (kind)
    {
    case ACTION_CLAMP:
        return ClampPilotMap();
    case ACTION_COPY:
        return CopyModule();
    case ACTION_PASTE:
        return PasteModule();
    case ACTION_SPECIAL_PASTE:
        return RunSpecialPasteDialog();
    case ACTION_REINIT:
        return RunReinitDialog();
    default:
        break;
    }
    const auto m = static_cast<size_t>(pendingModule);
    return mapTargeted_ ? RunMapDialog(m) : RunSettingsDialog(m);
}

ActionOutcome CPilInstance::RunSettingsDialog(size_t m)
{
    CZorCalAffDialog dialog(plat::MainWindow(), *this, ModuleCaption(m), m);
    return RunEditDialog(dialog, [&] { return StoreEditedRecord(dialog.Edited()); });
}

ActionOutcome CPilInstance::RunMapDialog(size_t m)
{
    CZorCalMapDialog dialog(plat::MainWindow(), *this, ModuleCaption(m), m);
    return RunEditDialog(dialog, [&] { return StoreEditedRecord(dialog.Edited()); });
}

ActionOutcome CPilInstance::RunOrderDialog()
{
    CZorCalOrdDialog dialog(plat::MainWindow(), *this,
                            LoadTextW(IDS_ORDER_CAPTION) + L" " + GetMachineName(*this), orderTable);
    return RunEditDialog(dialog, [&] { return StoreOrderTable(dialog.Edited()); });
}

ActionOutcome CPilInstance::ClampPilotMap()
{
    const auto m = static_cast<size_t>(pendingModule);
    const std::string map = GetMapName(m);
    std::vector<uint16_t> cells;
    if (GetVariableClassStrict(*this, map) == -1 || !ReadValueArray16(*this, map, cells))
        return ActionOutcome::Accepted;
    const uint16_t type = LowestTypeBit(RecordWord(RecordOf(m), REC_CONFIGURATION));
    if (ClampCells(cells, type, limits))
        WriteMap(map, cells);
    return ActionOutcome::Accepted;
}
