#pragma once

#include "Framework/Strategy/VariableList.h"

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CDepInstance;

// The overshoot recording dialog: one tab per channel, where the user chooses the data to record
// and the second condition, edits the channel's pilot map in the host, sets the alarms and reads
// or resets the recorded results. Built, it repairs every channel's table and reports the
// repairs; OK hands the edited tables to the instance, Cancel puts back the pilot maps as they
// were when it was built.
class CZorCalDepDialog : public plat::Dialog
{
public:
    CZorCalDepDialog(plat::Window* parent, CDepInstance& instance, std::wstring caption);

protected:
    void DoDataExchange(plat::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    // Bits of `changes`: the data or the condition differs from the initial one; the pilot map
    // was rebuilt for a new data (both) or a new condition (the second).
    enum Change : int
    {
        DATA_CHANGED = 0x1,
        CONDITION_CHANGED = 0x2,
        CHOICES_CHANGED = DATA_CHANGED | CONDITION_CHANGED,
        MAP_REBUILT_FIRST = 0x4,
        MAP_REBUILT_SECOND = 0x8,
        MAP_REBUILT = MAP_REBUILT_FIRST | MAP_REBUILT_SECOND,
    };

    // Construction, per channel (DepDialogMaps.cpp).
    void PrepareChannel(size_t d);
    bool RepairChoices(size_t d);
    bool RepairAlarms(size_t d);
    void RebuildPilotMap(size_t d);
    int32_t AxisValue(int32_t id);
    int EditPilotMap();
    bool CurrentMapMode(int& mode);
    void RestoreMaps();
    bool ReadMap(size_t d, std::vector<uint16_t>& map);

    // The channel shown (DepDialog.cpp).
    void ShowChannel();
    void UpdateAlarms();
    void UpdateTimes();
    void UpdateResults();
    bool ValidateChannel();
    bool CheckConditionWithoutData();
    bool ChannelAllowed();
    void AskResetRecording();
    void ResetRecording();
    void FillCombo(int comboId, int32_t id, int& selection, bool& locked);
    void OnSelendokData();
    void OnSelendokCondition();
    void OnCloseupData();
    void OnCloseupCondition();
    void OnImmediateAlarm();
    void OnCumulativeAlarm();
    void OnEditMap();
    void OnReset();
    intptr_t OnTabChanging(plat::Notification& n);
    void OnTabChanged();
    void EnableEditing(bool enable);
    bool Refuse(uint32_t textId, int focusId);
    std::string DataName();
    void UpdateChange(int bit, int32_t id, int32_t initial);
    uint16_t& Flags();
    std::vector<uint16_t>& Edited();

    CDepInstance& instance_;
    std::wstring caption_;
    size_t current_ = 0;
    int dataSelection_ = 0;
    int conditionSelection_ = 0;
    bool dataLocked_ = false;
    bool conditionLocked_ = false;
    uint32_t immediateDelay_ = 0;
    uint32_t cumulativeDelay_ = 0;
    uint32_t switchOffDelay_ = 0;
    uint32_t overshootLimit_ = 0;
    std::wstring extremeText_;
    std::wstring countText_;
    std::wstring extremeTimeText_;
    std::wstring totalTimeText_;
    std::vector<int32_t> dataIds_;
    std::vector<int32_t> conditionIds_;
    std::vector<int32_t> initialDataIds_;
    std::vector<int32_t> initialConditionIds_;
    std::vector<int> changes_;
    std::vector<std::vector<uint16_t>> editedTables_;
    std::vector<std::vector<uint16_t>> mapsAtStart_;
    // A pilot map that could not be read when the dialog was built: never written back.
    std::vector<bool> mapUnread_;
    std::vector<std::vector<uint16_t>> mapsForInputs_;
    std::vector<std::vector<uint16_t>> savedTables_;
    CVariableList candidates_;
};
