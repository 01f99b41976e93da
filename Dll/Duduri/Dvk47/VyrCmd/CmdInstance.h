#pragma once

#include "Actions.h"
#include "CommandLimits.h"
#include "CommandRecord.h"
#include "ConfigurationTable.h"
#include "HomogeneityCheck.h"
#include "MapMirror.h"
#include "Output.h"
#include "OutputSummary.h"
#include "RuleGrammar.h"
#include "RuleItemSet.h"

#include "Framework/Protocol/ConfigInstance.h"
#include "Framework/Reports/Report.h"
#include "Framework/Strategy/VariableList.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The module's own state bits: the next notification of a mirrored map is the echo of the
// module's own write.
inline constexpr uint32_t STATE_ECHO_MPC = 0x40;
inline constexpr uint32_t STATE_ECHO_MPD = 0x80;
// An edit or a clamp has found its object: change notifications defer their recompute until the
// cancel export.
inline constexpr uint32_t STATE_EDIT_IN_PROGRESS = 0x100;

// The kinds of action the begin exports start.
enum CmdAction : int
{
    ACTION_EDIT = 0,
    ACTION_REV_COUNTER = 1,
    ACTION_CLAMP = 2,
};

// The change notifications the module follows, by the export they come from.
enum CmdWatch : int
{
    WATCH_CONFIG_TABLE,
    WATCH_FLYWHEEL,
    WATCH_INPUTS_TABLE,
    WATCH_BANK_VALUE,
    WATCH_MPC_MAP,
    WATCH_MPD_MAP,
    WATCH_MPC_STATE,
    WATCH_MPD_STATE,
};

// One Calibset document's auxiliary outputs: their configuration table, command records and
// checks, the report of their faults and the items the checks keep up to date in the host.
class CCmdInstance : public CConfigInstance
{
public:
    CCmdInstance(int32_t index, CModuleApp& app);
    ~CCmdInstance() override;

    // The connection export: the rule items waiting for a machine go to it.
    void Connected(const std::string& name);

    // Display texts of an output's first command map cells and of its first command value.
    std::string MapCellText(uint32_t item, int32_t value, int32_t flag);
    std::string CommandValueText(uint32_t item, int32_t value, int32_t flag);

    bool ReadUserLists();
    bool ReadConfigurationTable(const std::string& name);
    bool ReadFlywheelTable();
    bool ReadCommandRecord(size_t output);
    bool ReadInputsTable();
    bool ReadBankValue();
    // Tell the host which rule items apply; send the data items that apply to the machine.
    void ApplyRuleItems();
    void SendRuleItems();
    // Tell the host which maps and values the configured outputs use, with which scale inputs.
    void PublishOutputMaps(size_t output);
    void RefreshCamshaftItems();
    void RefreshMotorItems();
    // 1 when every output and the outputs together are valid.
    bool Recompute();
    // Recomputes; false while the configuration holds faults (not while it is merely not received).
    bool SaveCheck();

    size_t OutputCount() const { return outputs_.size(); }
    // Null past the end.
    const vyrcmd::Output* OutputAt(size_t output) const;
    // Empty past the end.
    std::string GetTableName(size_t output) const;
    // The output's own descriptive text, or the module's title for outputs.
    std::wstring OutputTitle(size_t output);
    // CHECK_FORMAT_UNKNOWN past the end.
    int32_t GetCheckResult(size_t output) const;
    int32_t FindOutputByTable(const std::string& name) const;
    int32_t FindOutputByFirstMap(const std::string& name) const;
    int32_t FindOutputBySecondMap(const std::string& name) const;
    int32_t FindOutputByDescription(const std::string& name) const;
    int32_t FindOutputByFirstValue(int32_t id) const;
    int32_t FindOutputByFirstMapId(int32_t id) const;
    uint16_t CodeOf(size_t output) const;

    CZorReport* Report() const { return dynamic_cast<CZorReport*>(report.get()); }
    bool EditInProgress() const { return (state & STATE_EDIT_IN_PROGRESS) != 0; }

    bool fullRights = false;
    bool mapRights = false;
    bool ruleSendPending = false;
    // Variable classes offered in the scale input lists of the dialogs.
    UserLists userLists{};
    vyrcmd::CommandLimits limits;
    int32_t editedOutput = -1;
    CMapMirror mpc{"MAP_PHASE_MPC", STATE_ECHO_MPC};
    CMapMirror mpd{"MAP_PHASE_MPD", STATE_ECHO_MPD};

    // Set by the checks for the display texts and the map publication.
    bool twoThrottles = false;
    bool asyncSlot0 = false;
    bool asyncSlot1 = false;
    bool intakeDelay1 = false;
    bool intakeDelay2 = false;
    bool exhaustDelay1 = false;
    bool exhaustDelay2 = false;
    // Half-configured camshaft double managements of the last check.
    vyrcmd::DoubleManagementFlags doubleManagement{};

    std::string summaryTableName;
    std::string inputsTableName;
    std::string bankValueName;

    std::vector<uint16_t> flywheelTable;
    int32_t bankValue = 0;
    int32_t globalCheck = CHECK_NOT_RECEIVED;
    std::vector<uint16_t> inputsTable;
    vyrcmd::CRuleItemSet ruleItems;

protected:
    bool LoadConfiguration() override;
    void Check() override { Recompute(); }
    bool FinalVerdict() override { return SaveCheck(); }
    void FreeTables() override;
    ActionOutcome RunAction(int kind) override;
    // A change's recompute waits while an edit is pending.
    bool CheckHeld() const override { return EditInProgress(); }

    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;
    uint32_t ActionBits() const override { return CConfigInstance::ActionBits() | STATE_EDIT_IN_PROGRESS; }

private:
    void ResetForOpen();
    void ReadLimits();
    void ClearOutputs();
    bool LoadOutputs(const vyrcmd::ConfigurationTable& table);
    bool LoadOutput(const vyrcmd::OutputRow& row, size_t outputCount);
    bool LoadMapName(uint32_t id, vyrcmd::NamedItem& item);
    bool MirrorsExist(const vyrcmd::OutputCapabilities& caps);
    vyrcmd::RuleContext RuleContextFor(bool withClasses);
    // Every output has a check result (of at least 0, or passed).
    bool AllOutputsRead(bool mustPass) const;
    bool InputsTableUsable();
    void WatchObjects();
    void ReapplyRuleItems();
    vyrcmd::Output* MutableOutput(size_t output);

    bool CheckOutput(size_t output, vyrcmd::OutputSummary& summary);
    bool TwinAllows(size_t output) const;
    bool CheckHomogeneity();
    bool IsCodeConfigured(uint16_t code) const;
    void UpdateSlotFlags();
    void UpdateDelayFlags();
    void WriteDescription(size_t output);
    void PublishAllOutputs();
    void PublishMap(const std::string& map, const std::string& value, bool used, int32_t vertical,
                    int32_t horizontal);
    void PublishMotorMaps(const vyrcmd::CommandRecord& record, const std::string& motor, bool asynchronous);
    static std::string ThrottleDefault(bool asynchronous, bool twoThrottles);
    void PublishPidInputs(const vyrcmd::CommandRecord& record, const std::string& derivative,
                          const std::string& integral, const std::string& defaultInput);
    int32_t InputOrDefault(const vyrcmd::CommandRecord& record, size_t low, const std::string& defaultInput);
    void SetReportText(int slot, const std::vector<uint32_t>& lines);

    std::string OutputText(int32_t output, int32_t value, int32_t flag) const;
    int32_t FindOutputByMapInput(int32_t item);

    ActionOutcome RunEditAction();
    ActionOutcome RunRevCounterAction();
    ActionOutcome RunClampAction();
    // Finds the output (and the map pair) an edit works on; false when the object is none of them.
    bool FindEditedObject(const std::string& object, vyrcmd::EditDialog& dialog);
    // Every output must be received and readable before an edit; else the refusal is shown.
    bool OutputsReadyForEdit();
    ActionOutcome EndWith(uint32_t messageId);
    int32_t FindThrottleOrMotor1() const;
    void ShowOutputRefusal(size_t output, uint32_t messageId);
    void ClampMapCells(size_t output, const std::string& map);

    const std::string& LinkedMapName(const CMapMirror& mirror) const;

    std::vector<vyrcmd::Output> outputs_;
};
