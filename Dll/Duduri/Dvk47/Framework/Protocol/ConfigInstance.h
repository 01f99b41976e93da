#pragma once

#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Protocol/ModuleInstance.h"
#include "Framework/Reports/ReportBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat
{
class Dialog;
}

// String ids of the action protocol's messages; each module gives its own where they differ.
struct ProtocolTexts
{
    uint32_t actionRunning = IDS_PROTOCOL_ACTION_RUNNING;
    uint32_t finalTransmissionError = IDS_PROTOCOL_FINAL_TRANSMISSION_ERROR;
    uint32_t actionAborted = IDS_PROTOCOL_ACTION_ABORTED;
    uint32_t majorError = IDS_PROTOCOL_MAJOR_ERROR;
    uint32_t formatUnknown = IDS_PROTOCOL_FORMAT_UNKNOWN;
    uint32_t notReceived = IDS_PROTOCOL_NOT_RECEIVED;
    uint32_t reportTitle = IDS_PROTOCOL_REPORT_TITLE;
    uint32_t resetFailed = IDS_PROTOCOL_RESET_FAILED;
    uint32_t resetQuestion = IDS_PROTOCOL_RESET_QUESTION;
    uint32_t resetNotice = IDS_PROTOCOL_RESET_NOTICE;
};

// How the module's part of a begin export ended.
enum class ActionOutcome
{
    Cancelled, // the dialog was cancelled: the action ends
    Accepted,  // OK: what changed was written (MarkWritten) and may go to the machine
    Ended,     // the module ended the action itself (EndAction sent)
    Modeless,  // the action goes on in a modeless dialog, which ends it
};

// One row of a module's watch table: the change notifications of one family (the export they come
// from) that the module follows, and what each does.
struct ObjectWatch
{
    int family = 0;
    // Whether the row follows that object.
    std::function<bool(const std::string& name)> watches;
    // Reads the object again (and takes it into account); false when that failed.
    std::function<bool(const std::string& name)> read;
    // The state bit the module sets before writing a watched object itself: the notification of
    // that write is its echo, dropped once. 0: the module never writes these objects.
    uint32_t echoBit = 0;
    // Whether the host's changed flag of the object is asked first (an unchanged object is not read).
    bool askChanged = true;
    // Whether a read that succeeded checks the configuration again (or defers it, DefersCheck).
    bool check = true;
};

// The record of a module that keeps a configuration of its own, with the action protocol every
// such module follows for one Calibset document. The exports call the protocol steps; the module
// fills in what is its own through the hooks below.
//
// Re-entry. While a step is suspended in a modal run (a failed request's message box, a dialog,
// a help popup, a menu) or inside a request, the host may call any export of the same document.
// The steps keep the instance sound, so that no hook ever finds its tables changed under it:
// - An open, a close, a change notification or a begin that arrives then is recorded and carried
//   out, in arrival order, when the outermost step of the document returns (ModuleApp.h). A
//   change that arrives during an action's dialog is therefore read after the dialog (unless the
//   module takes it at once, TakesChangeAtOnce), and its check still waits for the action's cancel.
// - A recorded close (of the loaded or loading configuration) ends the instance's dialogs with
//   IDCANCEL and mutes the document: the suspended steps make no further request of the host and
//   show nothing; on return from their hook they stop: an open is abandoned (tables freed, the
//   configuration counts as not loaded, so no save of it goes through unchecked), a change is not
//   checked, a save is refused, an action ends without writing or transmitting more.
// - A cancel acts at once: it ends the dialogs with IDCANCEL and clears the action's bits; the
//   checks it owes run when the outermost step returns, and only when no later action runs.
// - A save answers at once. While the configuration is being opened, read again, checked or
//   closed, its verdict is not known: the save is refused. During any other step (an action's
//   dialog, a transmission's message) it takes the verdict of the last check.
// - An action's end is sent once per action: each accepted begin starts a new action, and an end
//   asked for an action that has ended already is not sent. Begins wait for the suspended steps,
//   so no step ends an action it did not begin; a begin that arrives after the host cancelled the
//   running action counts as that action's end, so its dialog, when it returns, ends nothing.
class CConfigInstance : public CModuleInstance
{
public:
    CConfigInstance(int32_t index, CModuleApp& app, const ProtocolTexts& texts = {});

    // Open, close and save of the configuration object `name`.
    void RunSet(const std::string& name);
    void CloseSet(const std::string& name);
    void SaveSet(const std::string& name);
    // A change notification for `name`; `family` tells the module which export it came from.
    void ObjectChanged(const std::string& name, int family = 0);
    // A begin export; `kind` tells the module which of its actions it is.
    void BeginAction(const std::string& name, int kind = 0);
    void CancelAction(const std::string& name);
    void EndOfTransmission(const std::string& name);
    void TransmissionError(const std::string& name);
    // Connection, disconnection and timer exports of modules that ignore them.
    void Ignore(const std::string& name) { (void)name; }

    // Runs a dialog modally; while it runs, a cancel of the action or a close ends it with
    // IDCANCEL. A closing document opens no dialog: IDCANCEL at once.
    int RunModal(plat::Dialog& dialog);
    // Runs an edit dialog modally: Cancel cancels; OK runs `writeBack` (which marks what it wrote,
    // MarkWritten, and ends the action itself when a write failed: then false) unless a cancel of
    // the action arrived while the dialog ran, which has ended the action and leaves nothing to write.
    ActionOutcome RunEditDialog(plat::Dialog& dialog, const std::function<bool()>& writeBack);
    // The OK handler wrote this object: once the action is accepted it goes to the machine.
    void MarkWritten(const std::string& object);
    // Sends an object of the running action to the machine now (a modeless dialog's live step):
    // its end of transmission and its error then concern the action. A failed request is
    // reported and ends the action.
    bool TransmitForAction(const std::string& object);

    // Non-zero from the begin export until the cancel export: changes defer their checks.
    int actionInProgress = 0;
    // The report window (CZorReport or CZorTextReport), null while none exists.
    std::unique_ptr<CZorReportBase> report;

protected:
    // The document is a machine and the host answers a connection to it.
    bool MachineConnected();
    // Open: the user values (quiet, defaults kept), then the configuration; false when it cannot
    // be loaded.
    virtual void ReadUserValues() {}
    virtual bool LoadConfiguration() = 0;
    // Checks the configuration, fills the report and sets checkResult.
    virtual void Check() = 0;
    // Close and save: whether the configuration may be saved. Default: the last check's result
    // is neither CHECK_FORMAT_UNKNOWN nor CHECK_ERRORS.
    virtual bool FinalVerdict();
    // Close: frees the module's tables and lists.
    virtual void FreeTables() {}

    // Change notifications: whether the module watches `name`; whether the notification is the
    // echo of the module's own write (the module clears its echo bit); reading the object again.
    // By default they follow the rows given to Watch.
    virtual bool IsWatched(const std::string& name, int family);
    virtual bool TakeEcho(const std::string& name, int family);
    virtual bool ReadObject(const std::string& name, int family);
    // Whether a notified object counts as changed (by default the host's changed flag, asked
    // where the row says so): an unchanged one is not read.
    virtual bool HasObjectChanged(const std::string& name, int family);
    // Whether a change that arrives while an action runs is checked at the cancel export (true)
    // or, having been read, not checked at all (false).
    virtual bool DefersCheck(const std::string& name, int family);
    // Whether a change that arrives while another step of the document is suspended is taken at
    // once instead of after that step (default: never). A module whose open dialog follows the
    // object takes it at once; its check still waits (CheckHeld, DefersCheck).
    virtual bool TakesChangeAtOnce(const std::string& name, int family) const
    {
        (void)name;
        (void)family;
        return false;
    }
    // Whether a change's check must wait now (by default while an action runs); DefersCheck then
    // says whether it waits for the cancel export.
    virtual bool CheckHeld() const { return actionInProgress != 0; }
    // Adds a row to the watch table.
    void Watch(ObjectWatch row);

    // Whether the module opens a configuration of its own. A module without one (its instances made
    // by the begin exports) begins its actions without a loaded configuration or a check result.
    virtual bool KeepsConfiguration() const { return true; }
    // Begin, once accepted and before the data are tested: whether the action names something the
    // module works on; false ends the action.
    virtual bool FindActionTarget(int kind);
    // The line the refusal (a text id of DataRefusal) of a begun action carries between the
    // machine name and its text; empty for none.
    virtual std::wstring RefusalTitle(int kind, uint32_t refusal);
    // The line the final transmission error of an object carries between the machine name and
    // its text; empty for none.
    virtual std::wstring TransmissionTitle(const std::string& name);
    // Whether a begin refused because an action runs ends its own name in the host; a module whose
    // refusal must not end the running action of the same name answers false for that name.
    virtual bool BusyRefusalEnds(const std::string& name) const;
    // The check result that decides whether the begun action's data may be tuned; by default the
    // configuration's one, a module that checks items one by one gives the target's.
    virtual int32_t ActionCheckResult(int kind) const;
    // The refusal a begun action's data test shows (the text's id), or 0 when the data may be
    // tuned. By default: the not-received text for CHECK_NOT_RECEIVED, the format text for
    // CHECK_FORMAT_UNKNOWN (ActionCheckResult).
    virtual uint32_t DataRefusal(int kind);
    // Begin, once accepted: find what the action works on, run its dialog (RunModal).
    virtual ActionOutcome RunAction(int kind) = 0;
    // The running bit an action kind sets, and every running bit of the module.
    virtual uint32_t RunningBit(int kind) const;
    virtual uint32_t RunningBits() const;
    // Every bit the cancel export clears.
    virtual uint32_t ActionBits() const;
    // Whether what an accepted action of that kind wrote goes only to a connected machine of a
    // machine document (index 8 or more); a module whose actions transmit to the host whatever the
    // document answers false, and the host then sends or refuses each object itself.
    virtual bool TransmissionGated(int kind) const;
    // The checks a cancelled action owes for what changed while it ran; `cancelled` holds the
    // action bits that were set when the cancel arrived. Runs when the cancel's step returns and
    // no later action holds the checks. Default: the full check while a change waits for it.
    virtual void RunOwedChecks(uint32_t cancelled);

    // The module's report object, not yet created: with the module's item slots at open, without
    // them for the major-error report of a save after a failed open. Null for no report.
    virtual std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots);

    // The report: made at open (NewReport, then its window created modeless under the host's
    // main window), shown before a save, destroyed at close. Modules with reports of their own
    // design override these.
    virtual void MakeReport(const std::wstring& caption, bool withSlots);
    virtual bool HasReport() const;
    virtual void ShowReportIfNotEmpty();
    virtual void SetReportGeneralText(const std::wstring& text);
    void DestroyReports() override;

    const ProtocolTexts& texts() const { return texts_; }
    // The report caption: the title text, one blank, the machine name.
    std::wstring ReportCaption();
    // A message box with the machine name, a line break and the text of id.
    int Message(uint32_t textId, uint32_t style);

    // Another step of this document is suspended below the running one.
    bool Reentered() const;
    // A close arrived while a step was suspended: what still runs of the suspended steps is muted.
    bool Closing() const;

    bool ClaimActionEnd() override;

private:
    const ObjectWatch* FindWatch(const std::string& name, int family) const;
    // Counts a step that reads, checks or closes the configuration while it runs.
    class ConfigurationWork;

    void Later(std::function<void(CConfigInstance&)> step);
    void RecordOpen(const std::string& name);
    void RecordClose(const std::string& name);
    void AbandonOpen();
    void EndDialogs();
    void OweChecks(uint32_t cancelled);
    bool Judge();
    bool BeginRefused(const std::string& name);
    bool DataNotReady(int kind);
    void TransmitWritten(int kind);
    void AskForReset();
    bool IsTransmitted(const std::string& name) const;
    void FinishTransmissions();

    ProtocolTexts texts_;
    std::vector<ObjectWatch> watches_;
    std::vector<plat::Dialog*> openDialogs_;
    // The open underway (before the configuration is loaded) and the configuration steps underway.
    bool opening_ = false;
    int configurationWork_ = 0;
    // The running action, counted at each accepted begin, and whether its end was sent.
    uint32_t actionGeneration_ = 0;
    bool actionEnded_ = true;
    // Objects written by the accepted action, then those still on their way to the machine.
    std::vector<std::string> written_;
    std::vector<std::string> transmitting_;
};
