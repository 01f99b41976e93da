#pragma once

#include "InputsTable.h"
#include "SenReports.h"

#include "Framework/Protocol/ConfigInstance.h"
#include "Framework/Text/RuleText.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The module's own state bits, above the framework's shared ones. The next notification of the
// inputs table (of the companion table) is the echo of the module's own write.
inline constexpr uint32_t STATE_ECHO_INPUTS = 0x10;
inline constexpr uint32_t STATE_ECHO_COMPANION = 0x20000;
// The running, changed and map-changed bits of the three actions.
inline constexpr uint32_t STATE_MOD_RUNNING = 0x40;
inline constexpr uint32_t STATE_MOD_CHANGED = 0x100;
inline constexpr uint32_t STATE_MOD_MAP_CHANGED = 0x200;
inline constexpr uint32_t STATE_SET_RUNNING = 0x400;
inline constexpr uint32_t STATE_SET_CHANGED = 0x1000;
inline constexpr uint32_t STATE_INV_RUNNING = 0x2000;
inline constexpr uint32_t STATE_INV_CHANGED = 0x8000;
// Only while the full check writes the measurement-input table.
inline constexpr uint32_t STATE_WRITING_MEASUREMENT_TABLE = 0x10000;

// The kinds of action the begin exports start.
enum SenAction : int
{
    ACTION_SET = 0,
    ACTION_INV = 1,
    ACTION_MOD = 2,
};

// The change notifications, one row each of the framework's watch table.
enum SenFamily : int
{
    FAMILY_INPUTS,
    FAMILY_COMPANION,
    FAMILY_AVERAGE,
    FAMILY_CONVERSION,
    FAMILY_CONVERSION_EDIT,
    FAMILY_VARIABLE_TEXT,
    FAMILY_MEASUREMENT_STATE,
    FAMILY_REFRESH,
    FAMILY_BANK,
};

namespace vyrsen
{

// The user lists of variable categories, in the order the open reads them.
enum UserList : size_t
{
    LST_SEL,
    LST_SIC,
    LST_SXC,
    LST_SYC,
    LST_PIL,
    LST_PID,
    LST_RME,
    LST_RXC,
    LST_RYC,
    LST_AAN,
    LST_ARS,
    LST_ASP,
    USER_LIST_COUNT,
};

} // namespace vyrsen

// One Calibset document's measurement inputs: the configuration and channel tables, the inputs
// table the user edits, the measurement-input table the check writes, the companion table, the
// conversion maps and average configurations, and the three reports of their faults.
class CSenInstance : public CConfigInstance
{
public:
    CSenInstance(int32_t index, CModuleApp& app);
    ~CSenInstance() override;

    // Change notifications and the other instance exports.
    void InputsTableChanged(const std::string& name) { ObjectChanged(name, FAMILY_INPUTS); }
    void CompanionTableChanged(const std::string& name) { ObjectChanged(name, FAMILY_COMPANION); }
    void AverageConfigChanged(const std::string& name) { ObjectChanged(name, FAMILY_AVERAGE); }
    void ConversionMapChanged(const std::string& name) { ObjectChanged(name, FAMILY_CONVERSION); }
    void ConversionMapEdited(const std::string& name) { ObjectChanged(name, FAMILY_CONVERSION_EDIT); }
    void VariableTextChanged(const std::string& name) { ObjectChanged(name, FAMILY_VARIABLE_TEXT); }
    void MeasurementStateChanged(const std::string& name) { ObjectChanged(name, FAMILY_MEASUREMENT_STATE); }
    void Disconnected(const std::string& name);
    void BeginSetAction(const std::string& name) { BeginAction(name, ACTION_SET); }
    void BeginInvAction(const std::string& name) { BeginAction(name, ACTION_INV); }
    void BeginModAction(const std::string& name) { BeginAction(name, ACTION_MOD); }
    void Connected(const std::string& name);
    // The display exports' texts: a raw converter value, a converted value, a conversion map's
    // cell, and the three millivolt values.
    std::string RawValueText(uint32_t item, int32_t value, int32_t flag);
    std::string ConvertedValueText(uint32_t item, int32_t value, int32_t flag);
    std::string MapCellText(uint32_t item, int32_t value, int32_t flag);
    std::string MillivoltUnsignedText(uint32_t item, int32_t value, int32_t flag);
    std::string MillivoltSignedText(uint32_t item, int32_t value, int32_t flag);
    std::string ReferenceText(uint32_t item, int32_t value, int32_t flag);
    void RefreshChanged(const std::string& name) { ObjectChanged(name, FAMILY_REFRESH); }
    void BankValueChanged(const std::string& name) { ObjectChanged(name, FAMILY_BANK); }

    bool ReadUserLists();
    bool ReadConfigurationTable(const std::string& name);
    bool IsConfigurationValid() const;
    // Rule texts 1 and 2 of the configuration table; a failure leaves both rule sets empty.
    bool LoadRuleSets(uint32_t firstId, uint32_t secondId);
    bool TagCommunicationVariables();
    bool TagCategoryVariables();

    // What rule set 1 decides: the availability of its names, the data sent on connection (all,
    // or those of the rules on the bank value); the millivolt resolution rule set 2 decides.
    void ApplyRuleItems();
    void SendRuleItems();
    void SendBankRuleItems();
    void ApplyResolutionMode();
    void PublishErrorStateTexts();

    // The full check: 0 when it stopped at the inputs table's structure, else 1.
    int CheckHomogeneity();
    void MergeInputsTable();
    int CheckConversionMap(size_t j);
    int CheckConversionMaps();
    int CheckAverageMap(size_t a);
    int CheckAverageMaps();
    int SyncCompanionTable();

    // Measurement i's inputs record; zeros (no channel) when the table does not hold it.
    vyrsen::InputsRecord InputsRecordOf(size_t i) const;
    // The kind of measurement i's channel, 0 when its code is not in the channel table.
    uint32_t ChannelKindOf(size_t i) const;
    int32_t FindChannel(uint16_t code) const;
    // Whether the variable exists and its category mask meets the user list's.
    bool InCategory(int32_t id, uint32_t categories);
    // Sets the host's text and value text of measurement i's description object.
    void SetDescription(size_t i, const std::string& channelUse, const std::string& comment);

    int32_t fullRights = 0;
    int32_t mapRights = 0;
    std::array<uint32_t, vyrsen::USER_LIST_COUNT> userLists{};
    int32_t conSendPending = 0;
    int32_t bankSendPending = 0;
    int32_t dialogOpen = 0;
    int32_t editedMeasurement = -1;
    int32_t editedAverageMap = -1;
    int32_t averageMapUnderEdit = -1;
    int32_t recordBase = 0;
    int32_t measurementCount = 0;
    int32_t maxTeeth = 128;
    int32_t resolutionMode = -1;

    std::string inputsTableName;
    std::string measurementInputTableName;
    std::string bankValueName;
    std::string companionTableName;

    std::vector<uint16_t> inputsTable;
    std::vector<uint16_t> inputsTableCopy;
    std::vector<uint16_t> companionTable;
    std::vector<uint16_t> companionValues;
    // The companion variables whose value could not be read: their words of companionValues
    // stand for nothing.
    std::vector<bool> companionUnknown;

    std::vector<std::string> measurementNames;
    std::vector<std::string> optionalVariableNames;
    std::vector<std::string> companionNames;
    std::vector<std::string> descriptionNames;
    std::vector<std::string> bankReferenceNames;
    std::vector<int32_t> measurementIds;
    std::vector<int32_t> bankReferenceIds;
    std::vector<uint32_t> allowedChannelKinds;
    std::vector<int32_t> rawValueIds;
    std::vector<std::string> rawValueNames;

    std::vector<std::string> conversionMapNames;
    std::vector<std::vector<uint16_t>> conversionMaps;
    std::vector<int32_t> conversionMapIds;
    std::vector<uint32_t> measurementFlags;
    std::vector<int32_t> conversionMapResults;
    std::vector<int32_t> conversionMapEditMarks;

    std::vector<std::string> averageConfigNames;
    std::vector<std::vector<uint16_t>> averageConfigs;
    std::vector<int32_t> averageConfigIds;
    std::vector<int32_t> averageConfigResults;
    std::vector<std::string> averageMapNames;

    std::vector<std::string> channelNames;
    std::vector<uint32_t> channelCodes;
    std::vector<uint32_t> channelKinds;

    std::unique_ptr<CZorRepCnf> configReport;
    std::unique_ptr<CZorRepCnv> conversionReport;
    std::unique_ptr<CZorRepCnm> averageReport;

    std::map<std::string, int32_t> variableMeasurements;

    RuleItems ruleSet1;
    RuleItems ruleSet2;

protected:
    bool LoadConfiguration() override;
    void Check() override;
    bool FinalVerdict() override { return IsConfigurationValid(); }
    void FreeTables() override;

    bool FindActionTarget(int kind) override;
    int32_t ActionCheckResult(int kind) const override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    ActionOutcome RunAction(int kind) override;
    uint32_t RunningBit(int kind) const override;
    uint32_t RunningBits() const override;
    uint32_t ActionBits() const override;
    void RunOwedChecks(uint32_t cancelled) override;

    void MakeReport(const std::wstring& caption, bool withSlots) override;
    bool HasReport() const override { return configReport != nullptr; }
    void ShowReportIfNotEmpty() override;
    void SetReportGeneralText(const std::wstring& text) override;
    void DestroyReports() override;

private:
    // The actions' dialogs and what their OK writes: the edited inputs table (SET and INV), the
    // edited average configuration table (MOD); false when the write failed and ended the action.
    ActionOutcome RunInputsDialog();
    ActionOutcome RunInversionDialog();
    ActionOutcome RunAverageDialog();
    bool WriteEditedTable(const std::vector<uint16_t>& edited, uint32_t changedBit);
    bool WriteAverageConfig(const std::vector<uint16_t>& edited);
    // The action's refusal: the message, then the end.
    ActionOutcome Refuse(uint32_t textId);
    std::wstring DialogCaption(const std::string& titleObject);
    void WatchObjects();
    static const std::vector<std::string>& RuleKeywords();
    bool IsOnOffMap(size_t j) const;
    int32_t SingleInputOf(uint32_t item, bool mustExist);
    // Measurement m's converted value: ON/OFF words when its map is an ON/OFF map that passed its
    // check; `strict` shows values other than 0 and 1 as unknown.
    std::string MeasurementText(size_t m, int32_t value, int32_t flag, bool strict) const;
    // Whether a measurement of that identifier is connected to a channel of a kind it allows and
    // the mask holds.
    bool ConditionHolds(uint32_t id, uint32_t mask) const;
    bool ConditionGiven(const CRuleItem& rule, size_t idWord, size_t maskWord) const;
    bool RuleHolds(const CRuleItem& rule, int32_t bank);
    int32_t BankValue();
    void SendHoldingRules(bool bankRulesOnly);
    bool RulesRefreshed(const std::string& name);
    bool BankValueRead(const std::string& name);
    // Gives every variable of the communication category (or of the three input categories) the
    // tag of its name's number; false for a tagged name without one.
    bool TagVariables(bool categories);
    const char* TagFormat(const std::string& name, bool categories);
    bool InputsTableRead(const std::string& name);
    bool AverageConfigRead(const std::string& name);
    bool ConversionMapRead(const std::string& name);
    bool ConversionMapEditRead(const std::string& name);
    bool VariableTextRead(const std::string& name);
    bool MeasurementStateRead(const std::string& name);
    bool ReadHeader(const std::vector<uint32_t>& table);
    bool ReadChannelTable(int32_t id);
    bool ReadRecord(const uint32_t* words);
    void BuildCompanionValues();
    void EmptyLists();
    // The index of name in names, -1 when absent; the empty name is never found.
    static int32_t FindName(const std::vector<std::string>& names, const std::string& name);
};
