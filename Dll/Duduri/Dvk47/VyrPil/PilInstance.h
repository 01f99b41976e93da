#pragma once

#include "PilCopyBuffer.h"
#include "PilotTypes.h"

#include "Framework/Protocol/ConfigInstance.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace vyrpil
{
struct ReinitRow;
struct SpecialPaste;
} // namespace vyrpil

// The module's own state bits, above the framework's shared ones.
inline constexpr uint32_t STATE_ORDER_RECHECK_PENDING = 0x040;
inline constexpr uint32_t STATE_ORDER_ACTION = 0x080;
inline constexpr uint32_t STATE_ORDER_WRITTEN = 0x200;
// The next notification of the order table is the echo of the offline repair's write.
inline constexpr uint32_t STATE_ORDER_ECHO = 0x400;

// The begin exports: the SET action, the calculation order action and the other SET-level actions.
enum PilAction : int
{
    ACTION_SET,
    ACTION_ORDER,
    ACTION_REINIT,
    ACTION_CLAMP,
    ACTION_COPY,
    ACTION_PASTE,
    ACTION_SPECIAL_PASTE,
};

// The change notifications, one row each of the framework's watch table.
enum PilFamily : int
{
    FAMILY_RECORD,
    FAMILY_ORDER,
    FAMILY_INPUTS,
};

// A pilot variable that is the error replacement value of a measurement.
inline constexpr uint32_t MODULE_REPLACES_MEASUREMENT = 2;

// One Calibset document's pilot modules: the module configuration table and what it names (the
// limits, the calculation order, each module's record, map, variable and description object),
// the checks' results, and the report of their faults.
class CPilInstance : public CConfigInstance
{
public:
    // copyBuffer: the library's, shared by every instance.
    CPilInstance(int32_t index, CModuleApp& app, CPilCopyBuffer& copyBuffer);
    ~CPilInstance() override;

    // Change notifications and the connection.
    void RecordChanged(const std::string& name) { ObjectChanged(name, FAMILY_RECORD); }
    void OrderTableChanged(const std::string& name) { ObjectChanged(name, FAMILY_ORDER); }
    void InputTableChanged(const std::string& name) { ObjectChanged(name, FAMILY_INPUTS); }
    void Connected(const std::string& name);

    // The SET action's exports and the calculation order action's.
    void BeginSetAction(const std::string& name) { BeginAction(name, ACTION_SET); }
    void CancelSetAction(const std::string& name);
    void EndSetTransmission(const std::string& name);
    void SetTransmissionError(const std::string& name);
    void BeginOrderAction(const std::string& name) { BeginAction(name, ACTION_ORDER); }
    void CancelOrderAction(const std::string& name);
    void EndOrderTransmission(const std::string& name);
    void OrderTransmissionError(const std::string& name);

    bool ReadUserLists();
    bool ReadConfigurationTable(const std::string& name);
    bool IsConfigurationValid() const;

    // Checks of one module, of every module, of the calculation order.
    int CheckHomogeneity(size_t m);
    int CheckAllModules();
    int CheckOrder();
    void RepairOrderTable();
    bool CheckTypeCount(uint16_t typeBit, size_t& count) const;
    bool CanTakeType(uint16_t typeBit, size_t m, size_t& count) const;
    void AddToTypeList(size_t m);
    void RemoveFromTypeLists(size_t m);

    // Publication: the module tag of every item, each module's map and variable shown or hidden,
    // its description text, the measurements its variable replaces or feeds.
    bool TagModuleTexts();
    void PublishModule(size_t m);
    void WriteModuleText(size_t m);
    bool LinkMeasurements();
    bool LinkModuleMeasurements(size_t m);
    bool Replaces(size_t m) const;

    // Display texts of a pilot map cell and of a pilot variable (or a map read by one).
    std::string MapCellText(uint32_t item, int32_t value, int32_t flag);
    std::string VariableText(uint32_t item, int32_t value, int32_t flag);
    // A plain value of module m as type `type`; with `override` the coordinate transformation
    // given instead of the record's.
    std::string ValueText(int32_t value, size_t m, uint16_t type, bool override = false,
                          uint16_t transformation = 0);
    std::string VariationText(int32_t value, size_t m, uint16_t type);

    // Sends every active module's pilot variable to the machine once every module is valid.
    void SendModuleVariables();

    // Name lookups: the module number, -1 when no module has that name.
    int32_t FindRecord(const std::string& name) const { return FindName(recordNames, name); }
    int32_t FindMap(const std::string& name) const { return FindName(mapNames, name); }
    int32_t FindObject(const std::string& name) const { return FindName(objectNames, name); }
    int32_t FindVariable(const std::string& name) const { return FindName(variableNames, name); }
    std::string GetTableName(size_t m) const { return NameAt(recordNames, m); }
    std::string GetMapName(size_t m) const { return NameAt(mapNames, m); }
    std::string GetVariableName(size_t m) const { return NameAt(variableNames, m); }
    int32_t ModuleState(size_t m) const
    {
        return m < moduleStates.size() ? moduleStates[m] : CHECK_NOT_RECEIVED;
    }
    size_t ModuleCount() const { return recordNames.size(); }
    // Module m's record as read; empty past the end.
    std::span<const uint16_t> RecordOf(size_t m) const;
    // Module m's record when the module passed its check and its record holds every word; empty
    // otherwise, so that no reader goes past a short record re-read since.
    std::span<const uint16_t> ValidRecord(size_t m) const;
    uint16_t AllowedTypesOf(size_t m) const;

    // The SET dialogs' OK: writes the edited record of the action's module when it differs from
    // the stored one; false when the write failed (the action has ended then).
    bool StoreEditedRecord(const std::vector<uint16_t>& edited);
    // The order dialog's OK: writes the new calculation order when it differs from the stored
    // one; false when the write failed (the action has ended then).
    bool StoreOrderTable(const std::vector<uint16_t>& table);
    // The reinitialisation dialog's OK: writes each listed module's record that changed; false
    // when a write failed (the action has ended then, the modules after it are not written).
    bool StoreReinitRecords(const std::vector<vyrpil::ReinitRow>& rows);

    bool ReloadRecord(size_t m);
    bool ReloadOrderTable();
    bool ReloadInputTable();

    uint32_t lstSel = 0;
    uint32_t lstRme = 0;
    uint32_t lstRxc = 0;
    uint32_t lstRyc = 0;
    int32_t conPending = 0;
    int32_t pendingModule = -1;
    int32_t editedModule = -1;
    int32_t orderActionOpen = 0;

    std::string orderTableName;
    std::string inputTableName;

    std::array<int32_t, vyrpil::TYPE_COUNT> typeCountOk{};
    int32_t orderState = CHECK_NOT_RECEIVED;
    std::vector<uint32_t> mapIds;
    std::vector<uint32_t> variableIds;
    std::vector<int32_t> moduleStates;
    std::vector<uint16_t> limits;
    std::vector<uint32_t> moduleFlags;
    std::vector<std::vector<uint16_t>> allowedTypes;
    std::vector<std::vector<uint16_t>> records;
    std::vector<std::string> recordNames;
    std::vector<std::string> mapNames;
    std::vector<std::string> variableNames;
    std::vector<std::string> objectNames;
    std::vector<std::string> replacedMeasurementNames;
    std::array<std::vector<std::string>, vyrpil::TYPE_COUNT> typeMembers;
    std::vector<uint16_t> orderTable;
    std::vector<uint16_t> lastValidOrder;
    std::vector<uint16_t> inputTable;
    std::map<uint32_t, uint32_t> replacementLinks;
    std::map<uint32_t, uint32_t> calculationLinks;
    CPilCopyBuffer& copyBuffer;

protected:
    bool LoadConfiguration() override;
    void Check() override;
    bool FinalVerdict() override { return IsConfigurationValid(); }
    void FreeTables() override;
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

    bool FindActionTarget(int kind) override;
    int32_t ActionCheckResult(int kind) const override;
    uint32_t DataRefusal(int kind) override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    std::wstring TransmissionTitle(const std::string& name) override;
    ActionOutcome RunAction(int kind) override;
    uint32_t RunningBit(int kind) const override;
    uint32_t RunningBits() const override;
    uint32_t ActionBits() const override;
    void RunOwedChecks(uint32_t cancelled) override;

private:
    // The record's host text, empty when it cannot be read.
    std::wstring RecordTitle(size_t m);

    ActionOutcome RunSettingsDialog(size_t m);
    ActionOutcome RunMapDialog(size_t m);
    ActionOutcome RunOrderDialog();
    // The clamp of the target module's pilot map: written (and sent) only when a cell changed.
    ActionOutcome ClampPilotMap();
    // Copy and paste of the target module (the special paste through its dialog).
    ActionOutcome CopyModule();
    ActionOutcome PasteModule();
    ActionOutcome RunSpecialPasteDialog();
    bool StoreSpecialPaste(const vyrpil::SpecialPaste& paste);
    // The refusal of a copy or paste of the target module, 0 when it may go on.
    uint32_t CopyRefusal() const;
    uint32_t PasteRefusal(int kind);
    uint32_t ReinitRefusal() const;
    ActionOutcome RunReinitDialog();
    // The name of the variable of that identifier; empty for none or one not found.
    std::string InputName(uint32_t id);
    // Writes the record of module m when it differs from the stored one and marks it for the
    // transmission; false when the write failed (the action has ended then).
    bool WriteChangedRecord(size_t m, const std::vector<uint16_t>& record);
    // Writes a map and marks it for the transmission; false when the write failed.
    bool WriteMap(const std::string& map, const std::vector<uint16_t>& words);
    // The caption of a module's dialogs: the record's host text (or the library's name) and the
    // machine name.
    std::wstring ModuleCaption(size_t m);

    // Whether the SET action's target is the module's map (else its description object).
    bool mapTargeted_ = false;

    void WatchObjects();
    bool RecordRead(const std::string& name);
    bool OrderTableRead(const std::string& name);
    bool InputTableRead(const std::string& name);
    bool ReadModule(size_t i, std::span<const uint32_t> group);
    void EmptyModules();
    // Slot texts of the report: the module's, the type counts' (general) and the order's.
    void SetSlotText(int slot, const std::vector<std::wstring>& lines);
    bool TypeCountsOk();
    bool OrderContentOk(std::vector<std::wstring>& lines);

    bool InputTableUsable();
    // The refresh of a module whose replacement link came or went.
    void RefreshReplacement(size_t m, bool withItems);
    void RefreshCalculation(size_t m);
    // The value as the host shows that variable's (a variation with `variation`); eight blanks
    // when the host cannot.
    std::string HostText(const std::string& variable, int32_t value, bool variation);
    // The name of the variable module m's vertical input names when it is not the module's own
    // variable; empty otherwise.
    std::string OtherInputName(std::span<const uint16_t> record, size_t m);

    static int32_t FindName(const std::vector<std::string>& names, const std::string& name);
    static std::string NameAt(const std::vector<std::string>& names, size_t m);
};
