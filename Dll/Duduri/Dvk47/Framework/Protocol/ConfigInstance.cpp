#include "Framework/Protocol/ConfigInstance.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Protocol/ModuleApp.h"
#include "Framework/Reports/ReportOps.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/Dialog.h"
#include "plat/MainWindow.h"

#include <algorithm>

namespace
{

template <class T>
void Remove(std::vector<T>& items, const T& item)
{
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

} // namespace

class CConfigInstance::ConfigurationWork
{
public:
    explicit ConfigurationWork(CConfigInstance& inst) : inst_(inst) { ++inst_.configurationWork_; }
    ~ConfigurationWork() { --inst_.configurationWork_; }
    ConfigurationWork(const ConfigurationWork&) = delete;
    ConfigurationWork& operator=(const ConfigurationWork&) = delete;

private:
    CConfigInstance& inst_;
};

CConfigInstance::CConfigInstance(int32_t index, CModuleApp& app, const ProtocolTexts& texts)
    : CModuleInstance(index, app), texts_(texts)
{
}

void CConfigInstance::RunSet(const std::string& name)
{
    if (Reentered())
    {
        RecordOpen(name);
        return;
    }
    if (state & (STATE_LOADED | STATE_BUSY))
        return;
    const ConfigurationWork work(*this);
    // An action still running from before a close keeps its bits: only its cancel clears them.
    state = (state & ActionBits()) | STATE_BUSY;
    runName = name;
    opening_ = true;
    ReadUserValues();
    const bool loaded = !Closing() && LoadConfiguration();
    if (Closing())
    {
        AbandonOpen();
        return;
    }
    if (loaded)
    {
        state = (state & ActionBits()) | STATE_LOADED;
        MakeReport(ReportCaption(), true);
        Check();
        opening_ = false;
        if (Closing())
            AbandonOpen();
        return;
    }
    opening_ = false;
    state = (state & ActionBits()) | STATE_LOAD_FAILED | STATE_BUSY;
    Message(texts_.majorError, MB_ERROR);
    EndAction(*this, name);
    state &= ~STATE_BUSY;
}

void CConfigInstance::CloseSet(const std::string& name)
{
    if (name != runName || !(state & STATE_LOADED || opening_))
        return;
    if (Reentered())
    {
        RecordClose(name);
        return;
    }
    const ConfigurationWork work(*this);
    state = (state & ~STATE_LOADED) | STATE_BUSY;
    if (!(state & STATE_LOAD_FAILED) && !FinalVerdict())
        state |= STATE_LOAD_FAILED;
    DestroyReports();
    FreeTables();
    state &= ~STATE_BUSY;
}

void CConfigInstance::SaveSet(const std::string& name)
{
    if (name != runName)
        return;
    // A configuration being opened, read, checked or closed has no verdict yet.
    if (Closing() || configurationWork_)
    {
        RefuseSave(*this);
        return;
    }
    if (state & STATE_LOADED)
    {
        const bool valid = Judge();
        if (Closing())
        {
            RefuseSave(*this);
            return;
        }
        ShowReportIfNotEmpty();
        if (!valid)
            RefuseSave(*this);
        return;
    }
    if (!(state & STATE_LOAD_FAILED))
        return;
    if (HasReport())
    {
        ShowReportIfNotEmpty();
    }
    else
    {
        MakeReport(ReportCaption(), false);
        SetReportGeneralText(LoadTextW(texts_.majorError));
    }
    RefuseSave(*this);
}

void CConfigInstance::ObjectChanged(const std::string& name, int family)
{
    if (Reentered() && (Closing() || !TakesChangeAtOnce(name, family)))
    {
        Later([name, family](CConfigInstance& inst) { inst.ObjectChanged(name, family); });
        return;
    }
    if (!(state & STATE_LOADED) || !IsWatched(name, family) || TakeEcho(name, family))
        return;
    const ConfigurationWork work(*this);
    const ObjectWatch* row = FindWatch(name, family);
    if ((!row || row->askChanged) && !HasObjectChanged(name, family))
        return;
    if (Closing() || !ReadObject(name, family) || Closing() || (row && !row->check))
        return;
    if (!CheckHeld())
        Check();
    else if (DefersCheck(name, family))
        state |= STATE_RECHECK_PENDING;
}

void CConfigInstance::BeginAction(const std::string& name, int kind)
{
    if (Reentered())
    {
        // The host cancelled the running action and begins another: the cancelled one's step
        // ends nothing more, or its end would end the new action.
        if (!(state & RunningBits()))
            actionEnded_ = true;
        Later([name, kind](CConfigInstance& inst) { inst.BeginAction(name, kind); });
        return;
    }
    if (BeginRefused(name))
        return;
    state |= RunningBit(kind);
    actionName = name;
    written_.clear();
    transmitting_.clear();
    const uint32_t action = ++actionGeneration_;
    actionEnded_ = false;
    if (!FindActionTarget(kind))
    {
        EndAction(*this);
        return;
    }
    actionInProgress = 1;
    if (DataNotReady(kind))
        return;
    const ActionOutcome outcome = RunAction(kind);
    if (action != actionGeneration_)
        return;
    if (Closing())
    {
        EndAction(*this);
        return;
    }
    switch (outcome)
    {
    case ActionOutcome::Cancelled:
        EndAction(*this);
        return;
    case ActionOutcome::Accepted:
        // A cancel that arrived while the dialog ran has ended the action already.
        if (state & RunningBit(kind))
            TransmitWritten(kind);
        return;
    case ActionOutcome::Ended:
    case ActionOutcome::Modeless:
        return;
    }
}

void CConfigInstance::CancelAction(const std::string& name)
{
    if (!(state & RunningBits()) || name != actionName)
        return;
    EndDialogs();
    const uint32_t cancelled = state & ActionBits();
    state &= ~(ActionBits() & ~STATE_RECHECK_PENDING);
    actionInProgress = 0;
    written_.clear();
    transmitting_.clear();
    if (Reentered())
        Later([cancelled](CConfigInstance& inst) { inst.OweChecks(cancelled); });
    else
        OweChecks(cancelled);
}

void CConfigInstance::EndOfTransmission(const std::string& name)
{
    if (!IsTransmitted(name))
        return;
    Remove(transmitting_, name);
    if (transmitting_.empty())
        FinishTransmissions();
}

void CConfigInstance::TransmissionError(const std::string& name)
{
    if (!IsTransmitted(name))
        return;
    int32_t error = 0;
    if (!GetTransferError(*this, name, error))
    {
        transmitting_.clear();
        EndAction(*this);
        return;
    }
    if (error == 0)
        return;
    std::wstring text;
    const std::wstring title = TransmissionTitle(name);
    std::wstring message =
        (title.empty() ? L"" : title + L"\n") + LoadTextW(texts_.finalTransmissionError) + L"\n";
    if (GetTransferErrorText(*this, name, text))
        message += text + L"\n";
    message += LoadTextW(texts_.actionAborted);
    transmitting_.clear();
    ShowMachineMessage(*this, message, MB_ERROR);
    EndAction(*this);
}

int CConfigInstance::RunModal(plat::Dialog& dialog)
{
    if (Closing())
        return plat::IDCANCEL;
    openDialogs_.push_back(&dialog);
    const int result = dialog.DoModal();
    Remove(openDialogs_, &dialog);
    return result;
}

ActionOutcome CConfigInstance::RunEditDialog(plat::Dialog& dialog, const std::function<bool()>& writeBack)
{
    if (RunModal(dialog) != plat::IDOK)
        return ActionOutcome::Cancelled;
    if (!(state & RunningBits()))
        return ActionOutcome::Accepted;
    return writeBack() ? ActionOutcome::Accepted : ActionOutcome::Ended;
}

void CConfigInstance::MarkWritten(const std::string& object)
{
    if (std::find(written_.begin(), written_.end(), object) == written_.end())
        written_.push_back(object);
}

bool CConfigInstance::TransmitForAction(const std::string& object)
{
    if (std::find(transmitting_.begin(), transmitting_.end(), object) == transmitting_.end())
        transmitting_.push_back(object);
    if (TransmitVariable(*this, object))
        return true;
    Remove(transmitting_, object);
    EndAction(*this);
    return false;
}

bool CConfigInstance::FinalVerdict()
{
    return checkResult != CHECK_FORMAT_UNKNOWN && checkResult != CHECK_ERRORS;
}

void CConfigInstance::Watch(ObjectWatch row)
{
    watches_.push_back(std::move(row));
}

const ObjectWatch* CConfigInstance::FindWatch(const std::string& name, int family) const
{
    for (const ObjectWatch& row : watches_)
        if (row.family == family && row.watches(name))
            return &row;
    return nullptr;
}

bool CConfigInstance::IsWatched(const std::string& name, int family)
{
    return FindWatch(name, family) != nullptr;
}

bool CConfigInstance::TakeEcho(const std::string& name, int family)
{
    const ObjectWatch* row = FindWatch(name, family);
    if (!row || !(state & row->echoBit))
        return false;
    state &= ~row->echoBit;
    return true;
}

bool CConfigInstance::ReadObject(const std::string& name, int family)
{
    const ObjectWatch* row = FindWatch(name, family);
    return row && row->read(name);
}

bool CConfigInstance::HasObjectChanged(const std::string& name, int family)
{
    (void)family;
    return HasChanged(*this, name);
}

bool CConfigInstance::DefersCheck(const std::string& name, int family)
{
    (void)name;
    (void)family;
    return true;
}

bool CConfigInstance::FindActionTarget(int kind)
{
    (void)kind;
    return true;
}

std::wstring CConfigInstance::RefusalTitle(int kind, uint32_t)
{
    (void)kind;
    return {};
}

std::wstring CConfigInstance::TransmissionTitle(const std::string& name)
{
    (void)name;
    return {};
}

bool CConfigInstance::BusyRefusalEnds(const std::string& name) const
{
    (void)name;
    return true;
}

int32_t CConfigInstance::ActionCheckResult(int kind) const
{
    (void)kind;
    return checkResult;
}

uint32_t CConfigInstance::RunningBit(int kind) const
{
    (void)kind;
    return STATE_ACTION_RUNNING;
}

uint32_t CConfigInstance::RunningBits() const
{
    return STATE_ACTION_RUNNING;
}

uint32_t CConfigInstance::ActionBits() const
{
    return RunningBits() | STATE_RECHECK_PENDING | STATE_RESET_WANTED;
}

bool CConfigInstance::TransmissionGated(int kind) const
{
    (void)kind;
    return true;
}

std::wstring CConfigInstance::ReportCaption()
{
    return LoadTextW(texts_.reportTitle) + L" " + GetMachineName(*this);
}

int CConfigInstance::Message(uint32_t textId, uint32_t style)
{
    return ShowMachineMessage(*this, textId, style);
}

bool CConfigInstance::Reentered() const
{
    return app->Reentered(static_cast<uint32_t>(index));
}

bool CConfigInstance::Closing() const
{
    return app->Muted(static_cast<uint32_t>(index));
}

bool CConfigInstance::ClaimActionEnd()
{
    if (actionEnded_)
        return false;
    actionEnded_ = true;
    return true;
}

// The step runs on whatever instance holds the slot when it is carried out.
void CConfigInstance::Later(std::function<void(CConfigInstance&)> step)
{
    CModuleApp* owner = app;
    const auto slot = static_cast<uint32_t>(index);
    owner->RecordStep(slot,
                      [owner, slot, step = std::move(step)]
                      {
                          if (auto* inst = dynamic_cast<CConfigInstance*>(owner->InstanceAt(slot)))
                              step(*inst);
                      });
}

// A recorded open goes through the application like the host's, in case the slot is empty by then.
void CConfigInstance::RecordOpen(const std::string& name)
{
    CModuleApp* owner = app;
    const auto slot = static_cast<uint32_t>(index);
    owner->RecordStep(slot,
                      [owner, slot, name]
                      {
                          owner->CreateAndRunSet(slot, name,
                                                 [&name](CModuleInstance& inst)
                                                 {
                                                     if (auto* config = dynamic_cast<CConfigInstance*>(&inst))
                                                         config->RunSet(name);
                                                 });
                      });
}

void CConfigInstance::RecordClose(const std::string& name)
{
    app->MuteSlot(static_cast<uint32_t>(index));
    EndDialogs();
    Later([name](CConfigInstance& inst) { inst.CloseSet(name); });
}

// The close came before the open was through: nothing of it stays, and nothing of it is saved.
void CConfigInstance::AbandonOpen()
{
    opening_ = false;
    DestroyReports();
    FreeTables();
    state = (state & ActionBits()) | STATE_LOAD_FAILED;
}

void CConfigInstance::EndDialogs()
{
    const std::vector<plat::Dialog*> open = openDialogs_;
    for (plat::Dialog* dialog : open)
        dialog->EndDialog(plat::IDCANCEL);
}

// The checks a cancel owes; an action begun since owes them at its own cancel.
void CConfigInstance::OweChecks(uint32_t cancelled)
{
    if (CheckHeld())
        return;
    const ConfigurationWork work(*this);
    RunOwedChecks(cancelled);
}

void CConfigInstance::RunOwedChecks(uint32_t cancelled)
{
    (void)cancelled;
    while (state & STATE_RECHECK_PENDING)
    {
        state &= ~STATE_RECHECK_PENDING;
        if (!(state & STATE_LOADED) || Closing())
            return;
        Check();
    }
}

// The save's verdict: the module's own at the outermost step, the last check's while another
// step is suspended (a check now would change the tables under it).
bool CConfigInstance::Judge()
{
    if (Reentered())
        return CConfigInstance::FinalVerdict();
    const ConfigurationWork work(*this);
    return FinalVerdict();
}

bool CConfigInstance::BeginRefused(const std::string& name)
{
    uint32_t refusal = 0;
    if (KeepsConfiguration() && !(state & STATE_LOADED))
        refusal = texts_.majorError;
    else if (state & RunningBits())
        refusal = texts_.actionRunning;
    if (!refusal)
        return false;
    Message(refusal, MB_ERROR);
    if (refusal != texts_.actionRunning || BusyRefusalEnds(name))
        EndAction(*this, name);
    return true;
}

uint32_t CConfigInstance::DataRefusal(int kind)
{
    const int32_t result = ActionCheckResult(kind);
    if (result == CHECK_NOT_RECEIVED)
        return texts_.notReceived;
    if (result == CHECK_FORMAT_UNKNOWN)
        return texts_.formatUnknown;
    return 0;
}

bool CConfigInstance::DataNotReady(int kind)
{
    if (!KeepsConfiguration())
        return false;
    const uint32_t refusal = DataRefusal(kind);
    if (!refusal)
        return false;
    const std::wstring title = RefusalTitle(kind, refusal);
    ShowMachineMessage(*this, (title.empty() ? L"" : title + L"\n") + LoadTextW(refusal), MB_ERROR);
    EndAction(*this);
    return true;
}

bool CConfigInstance::MachineConnected()
{
    int32_t connection = -1;
    return IsMachine() && GetConnectionState(*this, connection) && connection != -1;
}

void CConfigInstance::TransmitWritten(int kind)
{
    if (written_.empty() || (TransmissionGated(kind) && !MachineConnected()))
    {
        EndAction(*this);
        return;
    }
    if (state & STATE_RESET_WANTED)
    {
        AskForReset();
        // A cancel while the question was open ends the action there; a close ends it here.
        if (Closing())
        {
            EndAction(*this);
            return;
        }
        if (!(state & RunningBits()))
            return;
    }
    // The host may answer a transmission before the request returns: every object is awaited
    // before the first goes.
    transmitting_ = written_;
    const std::vector<std::string> objects = written_;
    for (const std::string& object : objects)
    {
        if (!TransmitVariable(*this, object))
        {
            transmitting_.clear();
            EndAction(*this);
            return;
        }
    }
}

void CConfigInstance::AskForReset()
{
    int32_t rpm = 0;
    ReadValueInt(*this, "ENGINE_RPMMES_0", rpm);
    if (rpm != 0)
    {
        Message(texts_.resetNotice, plat::MB_OK | plat::MB_ICONINFORMATION);
        return;
    }
    if (Message(texts_.resetQuestion, plat::MB_YESNO | plat::MB_ICONQUESTION) == plat::IDNO)
        state &= ~STATE_RESET_WANTED;
}

bool CConfigInstance::IsTransmitted(const std::string& name) const
{
    return (state & RunningBits()) &&
           std::find(transmitting_.begin(), transmitting_.end(), name) != transmitting_.end();
}

void CConfigInstance::FinishTransmissions()
{
    if ((state & STATE_RESET_WANTED) && !SendMachineReset(*this))
        Message(texts_.resetFailed, MB_ERROR);
    EndAction(*this);
}

std::unique_ptr<CZorReportBase> CConfigInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    (void)caption;
    (void)withSlots;
    return nullptr;
}

void CConfigInstance::MakeReport(const std::wstring& caption, bool withSlots)
{
    DestroyReports();
    report = NewReport(caption, withSlots);
    if (report)
        report->Create(plat::MainWindow());
}

bool CConfigInstance::HasReport() const
{
    return report != nullptr;
}

void CConfigInstance::ShowReportIfNotEmpty()
{
    if (report)
        report->ShowIfNotEmpty();
}

void CConfigInstance::SetReportGeneralText(const std::wstring& text)
{
    if (report)
        SetGeneralText(*report, text);
}

void CConfigInstance::DestroyReports()
{
    if (!report)
        return;
    report->DestroyWindow();
    report.reset();
}
