#pragma once

#include "GeaDescriptor.h"
#include "GeaValueRange.h"

#include "Framework/Strategy/StrategyInstance.h"
#include "Framework/Text/RuleText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CGeaSettingDialog;

// The five maps whose scale inputs the gearbox table holds, in the order the map action numbers
// them (mapNames, actionMap).
enum GeaMap : size_t
{
    MAP_UPSHIFT_TIME,
    MAP_DOWNSHIFT_TIME,
    MAP_ADVANCE_MOD,
    MAP_ADVANCE_SLOPE,
    MAP_THROTTLE_MOD,
    GEA_MAP_COUNT,
};

// The gearbox module's record for one Calibset document. Its descriptor names the gearbox table
// (the frame's table), the measurement-input and command configuration tables it derives the
// gear and switch inputs' classes and the motorised throttle from, the live gear position value
// of the recording, the five maps and the rule text whose names it enables.
class CGeaInstance : public CStrategyInstance
{
public:
    CGeaInstance(int32_t index, CModuleApp& app);
    ~CGeaInstance() override;

    // SEN, CMD: the measurement inputs, the commands; read again and, unless a dialog is open,
    // checked.
    void OnInputsChanged(const std::string& name) { ObjectChanged(name, WATCH_INPUTS); }
    void OnCommandsChanged(const std::string& name) { ObjectChanged(name, WATCH_COMMANDS); }
    // NIV, TIM, DEC: the live gear position, the host's clock tick and the disconnection, for the
    // gear recording of the running setting action.
    void OnGearPositionValue(const std::string& name);
    void OnTimerTick(const std::string& name);
    void OnDisconnect(const std::string& name);

    // The range of a calculated input's variable, or 0 to 5000; nullopt when the variable's range
    // cannot be had (reported).
    std::optional<ValueRange> RangeOf(uint32_t inputClass, const std::string& calcVarName);
    // How the dialogs show a value of that input: the host's text of a calculated input's
    // variable (empty when it cannot be had, reported), else the millivolts as digits.
    std::wstring ValueText(uint32_t inputClass, const std::string& calcVarName, uint16_t value);

    bool fullSheetRights = false;
    bool gearInputUsable = false;
    bool motorisedThrottle = false;
    uint32_t maxGears = 0;
    uint32_t gearOptions = 0;
    uint32_t switchInputClass = 0;
    uint32_t gearInputClass = 0;
    int32_t gearPositionValue = 0;
    int32_t gearInputId = -1;
    int32_t switchInputId = -1;
    int32_t switchCalcVarId = -1;
    int32_t gearCalcVarId = -1;
    std::string inputsTableName, commandTableName, gearInputName, switchInputName, switchCalcVarName,
        gearCalcVarName, gearPositionValueName;
    std::vector<uint16_t> inputsTable, commandTable;
    RuleItems ruleItems;
    // The setting dialog while the setting action runs it.
    CGeaSettingDialog* settingDialog = nullptr;

protected:
    bool ReloadHostValues() override;
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    int RunMapDialog(size_t map, const std::wstring& caption) override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    bool FindActionTarget(int kind) override;
    uint32_t DataRefusal(int kind) override;
    bool IsWatched(const std::string& name, int family) override;
    bool TakeEcho(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    bool DefersCheck(const std::string& name, int family) override;
    void FreeTables() override;

private:
    static constexpr int WATCH_INPUTS = WATCH_MODULE;
    static constexpr int WATCH_COMMANDS = WATCH_MODULE + 1;

    // Reading the configuration.
    bool ReadNames(const vyrgea::GeaDescriptor& descriptor);
    bool ReadMapNames(const vyrgea::GeaDescriptor& descriptor);
    bool ReadNamedTable(uint32_t id, std::string& name, std::vector<uint16_t>& words);
    bool ReadRuleItems(uint32_t id);
    void DeriveInputClasses();
    void DetectMotorisedThrottle();

    // The check, step by step; each adds its messages to `lines`.
    bool CheckHomogeneityRun(std::vector<std::wstring>& lines);
    bool CheckLayout();
    void RepairSwitchType();
    bool CheckGears(std::vector<std::wstring>& lines);
    bool CheckShiftValues(std::vector<std::wstring>& lines);
    bool CheckSwitch(std::vector<std::wstring>& lines);
    bool CheckSwitchSuitsInput(std::vector<std::wstring>& lines);
    void BindScaleInputs(std::vector<std::wstring>& lines);
    int32_t CheckedInput(size_t low, uint32_t message, std::vector<std::wstring>& lines);
    void ClearScaleInputs();
    void MarkTable();
    void ApplyRuleItems();
    // Writes the module's own repair of the gearbox table; its echo re-reads the table.
    void WriteOwnTable(const std::vector<uint16_t>& words);
    bool KnownToHost();
};
