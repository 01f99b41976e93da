#pragma once

#include "Framework/Can/CanFrames.h"

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CCanInstance;

// The controls of the frame editor's template (the module names the template).
enum CanEditorControl : int
{
    IDC_CAN_BUS_GROUP = 1080,
    IDC_CAN_BUS_LABEL = 1076,
    IDC_CAN_BUS_TYPE = 1075,
    IDC_CAN_FRAME_COUNT_LABEL = 1078,
    IDC_CAN_FRAME_COUNT = 1092,
    IDC_CAN_FRAMES = 1079,
    IDC_CAN_ID_GROUP = 1108,
    IDC_CAN_ID = 1096,
    IDC_CAN_ID_LABEL = 1098,
    IDC_CAN_LONG_ID = 1107,
    IDC_CAN_DIRECTION_GROUP = 1084,
    IDC_CAN_EMISSION = 1082,
    IDC_CAN_RECEPTION = 1083,
    IDC_CAN_PERIOD = 1100,
    IDC_CAN_PERIOD_LABEL = 1102,
    IDC_CAN_VARIABLES_GROUP = 1093,
    IDC_CAN_SLOT_COUNT_LABEL = 1077,
    IDC_CAN_SLOT_COUNT = 1081,
    IDC_CAN_SLOTS = 1085,
    IDC_CAN_VARIABLE_LABEL = 1087,
    IDC_CAN_VARIABLE = 1086,
    IDC_CAN_VALUE_LABEL = 1089,
    IDC_CAN_VALUE = 1088,
    IDC_CAN_LSB_LABEL = 1104,
    IDC_CAN_LSB = 1094,
    IDC_CAN_MSB_LABEL = 1106,
    IDC_CAN_MSB = 1105,
    IDC_CAN_NOTE_GROUP = 1090,
    IDC_CAN_NOTE = 1091,
};

// What ValidateFrame finds wrong with the shown frame; VALID when nothing.
enum CanFrameFault : int
{
    FRAME_VALID = -1,
    FAULT_SHORT_ID = 0,
    FAULT_LONG_ID = 1,
    FAULT_RECEPTION_PERIOD = 2,
    FAULT_EMISSION_PERIOD = 3,
    FAULT_SAME_BYTE = 4,
    FAULT_NO_BYTE = 5,
    FAULT_VALUE = 6,
};

// The full frame editor: the bus type, the frames and for each its identifier, direction, period
// and variable slots, edited in copies; at OK the rebuilt frame table goes to the instance's
// WriteEditedTable. The tabs' menus answer the commands of their texts' ids (IDS_CAN_INSERT_...).
class CZorCalCanDialog : public plat::Dialog
{
public:
    CZorCalCanDialog(plat::Window* parent, CCanInstance& instance, std::wstring caption,
                     const std::vector<uint16_t>& busHeader, const std::vector<uint16_t>& table);

    bool ConfigurationModified() const { return configurationModified_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    // Construction.
    void CopySlot(CanFrame& frame, size_t s, bool emission);
    bool KeepsEmissionVariable(uint32_t id);
    // Candidates of the variable combo.
    void CollectCandidates();
    bool PassesTests(const std::string& name, bool emission);

    // Showing.
    void FillBusTypeCombo();
    void FillFrameCount();
    void FillPositionCombo(int id);
    void RebuildFrameTabs();
    void RebuildSlotTabs();
    void ShowCurrentFrame();
    void ShowCurrentSlot();
    void ShowFrameControls(bool frame, bool slots);
    void ShowValue(bool shown);
    void ShowItem(int id, bool shown);
    void ShowIdentifier(uint32_t value, bool longId);

    // Handlers.
    void OnBusTypeChosen();
    void OnFrameCountChosen();
    void OnSlotCountChosen();
    void OnVariableChosen();
    void OnPositionChosen(bool msb);
    void OnFrameTabChanged();
    void OnSlotTabChanged();
    void OnEmission();
    void OnReception();
    void OnLongId();
    void OnFrameMenu();
    void OnSlotMenu();
    void Reselect(int id, int entry);
    void SetDirection(bool emission);

    // Checks and the table at OK.
    int ValidateFrame();
    int StoreCurrentSlot();
    void ShowValidationError(int code);
    void ShowError(uint32_t textId);
    int32_t GetSelectedBusType() const;

    CanFrame* Current();
    const std::vector<std::string>& Candidates() const;
    size_t MaxFrames() const;
    int ClickedTab(int id);
    int VariableEntryOf(const CanFrame& frame, size_t s);

    CCanInstance& instance_;
    std::wstring caption_;
    bool configurationModified_ = false;
    bool formatUnknown_ = false;
    int busTypeIndex_ = 0;
    int frameCountEntries_ = -1;
    int currentFrame_ = -1;
    int currentSlot_ = -1;
    int selectedVariable_ = 0;
    std::vector<uint16_t> busHeader_;
    uint16_t busType_ = 0;
    std::vector<CanFrame> frames_;
    // The bus types of the combo's entries, "Not activated" first.
    std::vector<uint16_t> busTypes_;
    std::vector<std::string> emissionCandidates_;
    std::vector<std::string> receptionCandidates_;
};
