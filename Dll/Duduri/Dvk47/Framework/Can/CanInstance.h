#pragma once

#include "Framework/Can/CanProfile.h"
#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The auxiliary CAN modules' own state bits, above the strategy frame's.
// The module wrote the reception-value table: its next change notification is swallowed.
inline constexpr uint32_t STATE_SKIP_VALUE_ECHO = 0x200;

// The change notifications of the reception-value table (VER); the frame table's is the frame's.
inline constexpr int WATCH_VALUES = WATCH_MODULE;

// The record of an auxiliary CAN module for one Calibset document, over its bus profile: the CAN
// configuration (what the ECU accepts), the frame table (the frame's `tableName` and `table`),
// its check or repair, the reception-value table kept equal to its variables, the setting action
// with its two dialogs, the connection and disconnection work and the display texts.
class CCanInstance : public CStrategyInstance
{
public:
    CCanInstance(int32_t index, CModuleApp& app, const CanProfile& profile);

    // VER: a change of the reception-value table.
    void OnValueTableChanged(const std::string& name) { ObjectChanged(name, WATCH_VALUES); }
    // CON: a machine connected; DEC: it went.
    void Connected(const std::string& name);
    void Disconnected(const std::string& name);
    // The display export's text of a variable's value.
    std::string ValueText(uint32_t item, int32_t value, int32_t flag);

    // The dialogs' OK: the rebuilt frame table is written when it changed or the last check was
    // not valid (so that it is checked anew).
    void WriteEditedTable(const std::vector<uint16_t>& edited) override;

    const CanProfile& Profile() const { return profile_; }
    // Whether a variable's category mask meets one of the user lists an emission may carry.
    bool IsEmissionClass(int32_t categoryMask) const;
    bool IsEmissionKind(uint16_t kind) const;
    // Whether the variable of that name meets VALUSER_LSTSEL alone.
    bool IsSelectableClass(int32_t categoryMask) const;
    // The name of configured reception variable i, empty past the end; its index, -1 for none.
    std::string GetReceptionName(size_t i) const;
    int FindReceptionName(const std::string& name) const;

    // The user lists of the profile, in its order.
    std::vector<uint32_t> canLists;
    bool sendPending = false;
    std::vector<uint16_t> busHeader;
    std::vector<uint16_t> validatedTable;
    std::string valueTableName;
    std::vector<uint32_t> receptionIds;
    std::vector<std::string> receptionNames;
    std::vector<uint32_t> valueIds;
    std::vector<std::string> valueNames;
    std::set<uint32_t> usedReceptionIds;
    std::vector<uint16_t> valueTable;
    std::vector<uint16_t> variableValues;

protected:
    bool ReloadHostValues() override;
    bool ReadConfiguration(const std::string& name) override;
    void Check() override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    void FreeTables() override;
    bool HasObjectChanged(const std::string& name, int family) override;
    int32_t ActionCheckResult(int kind) const override;
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    // The load (CanLoad.cpp).
    bool ReadConfigurationTable(const std::string& name);
    bool ReadPairs(const std::vector<uint32_t>& receptions, const std::vector<uint32_t>& values);
    bool BuildReceptionLabels();

    // The check (CanCheck.cpp).
    struct Verdict
    {
        bool ok = true;
        bool valid = true;
    };
    Verdict CheckFrameTable();
    Verdict RepairFrameTable();
    void WalkFrames(Verdict& verdict, bool reported);
    uint32_t CheckSlot(size_t w, bool emission);
    bool EmissionVariableKnown(uint32_t id);
    bool ReceptionVariableKnown(uint32_t id);
    void MarkUsedPairs();
    void ReportText(int slot, const std::wstring& text);
    void ReportText(int slot, const std::vector<uint32_t>& lines);

    // The reception values and the machine (CanSync.cpp).
    bool SyncReceptionValues();
    void SendUsedReceptionVariables();

    const CanProfile& profile_;
    // The check that ends a load synchronises the reception values.
    bool syncAfterCheck_ = false;
};
