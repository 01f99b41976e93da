#pragma once

#include "Framework/Dialogs/ColorStatic.h"

#include "plat/Dialog.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CSenInstance;

// Controls of the inputs configuration dialog (template 1013).
enum InputsControl : int
{
    IDD_INPUTS = 1013,
    IDC_PLAIN_GROUP = 1086,
    IDC_SPEED_GROUP = 1088,
    IDC_PLAIN_LIST = 1089,
    IDC_SPEED_LIST = 1090,
    IDC_CELL_COMBO = 1091,
    IDC_LINE_1093 = 1093,
    IDC_TITLE_LINE = 1094,
    IDC_LINE_1095 = 1095,
    IDC_REPLACEMENT = 1097,
    IDC_REPLACEMENT_NOTE = 1098,
    IDC_ACTIVATION = 1099,
    IDC_ACTIVATION_NOTE = 1100,
    IDC_BLACK_OUT_SLIDER = 1101,
    IDC_BLACK_OUT_SPIN = 1102,
    IDC_LINE_1103 = 1103,
    IDC_BLACK_OUT_VALUE = 1104,
    IDC_BLACK_OUT_TEXT = 1105,
    IDC_LINE_1106 = 1106,
    IDC_SHORT_SLIDER = 1107,
    IDC_SHORT_SPIN = 1108,
    IDC_SHORT_VALUE = 1109,
    IDC_SHORT_TEXT = 1110,
    IDC_BLACK_OUT_TITLE = 1111,
    IDC_LINE_1112 = 1112,
    IDC_SHORT_TITLE = 1113,
    IDC_LINE_1114 = 1114,
    IDC_STRATEGY_TITLE = 1115,
    IDC_REPLACEMENT_GROUP = 1116,
    IDC_ACTIVATION_GROUP = 1117,
    IDC_FIXED_SLIDER = 1118,
    IDC_FIXED_SPIN = 1119,
    IDC_FIXED_VALUE = 1120,
    IDC_FIXED_NOTE = 1121,
    IDC_LINE_1122 = 1122,
    IDC_FIXED_TITLE = 1123,
};

// The validation's verdict on one measurement: 0 not connected, 1 sound, 2 and above a fault.
enum RowState : uint16_t
{
    ROW_NOT_CONNECTED = 0,
    ROW_SOUND = 1,
    ROW_CHANNEL_UNKNOWN = 2,
    ROW_KIND_NOT_ALLOWED = 3,
    ROW_BANK_ORDER = 4,
    ROW_MAIN_NOT_AUTOMATIC = 5,
    ROW_MAIN_AUTOMATIC = 6,
    ROW_CALCULATION = 7,
    ROW_COMMUNICATION = 8,
    ROW_COMMUNICATION_USED = 9,
    ROW_SPEED_CHANNEL_USED = 10,
    ROW_SENSOR_TYPE = 11,
    ROW_TEETH = 12,
    ROW_CHANNEL_USED = 13,
    ROW_REPLACEMENT = 14,
    ROW_REPLACEMENT_USED = 15,
    ROW_ACTIVATION = 16,
    ROW_INVERSION = 17,
    ROW_REPLACEMENT_NOT_ALLOWED = 18,
};

// The variables the dialog may offer for one use, in the host's order.
struct CandidateList
{
    std::vector<std::string> names;
    std::vector<uint32_t> ids;
    std::set<uint32_t> idSet;

    bool Holds(uint32_t id) const { return idSet.contains(id); }
    // The position of id, -1 when absent.
    int IndexOf(uint32_t id) const;
    void Add(const std::string& name, uint32_t id);
};

// The modal dialog of the SET action: every measurement's channel, channel parameters and error
// strategy, edited in a copy of the inputs table and validated after every change. OK hands the
// table to the instance only when it is valid; Cancel gives back the activity flags.
class CZorCalSenDialog : public plat::Dialog
{
public:
    CZorCalSenDialog(plat::Window* parent, CSenInstance& inst, std::wstring caption,
                     const std::vector<uint16_t>& inputsTable);

    const std::vector<uint16_t>& Edited() const { return edited_; }
    // Valid when no measurement has a fault; sets every row state.
    bool Validate();
    const std::vector<uint16_t>& RowStates() const { return rowStates_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    struct Range
    {
        int32_t minimum = 0;
        int32_t maximum = 0xFFFF;
    };
    enum EditedField
    {
        FIELD_CHANNEL,
        FIELD_CHANNEL_USE,
        FIELD_SENSOR_TYPE,
        FIELD_TEETH,
        FIELD_INVERSION,
    };

    // The record words of the edited table, 0 where it is too short.
    uint16_t Word(size_t m, size_t k) const;
    void SetWord(size_t m, size_t k, uint16_t value);
    uint32_t Pair(size_t m, size_t k) const;
    void SetPair(size_t m, size_t k, uint32_t value);
    int32_t ChannelOf(size_t m) const;
    uint32_t KindOf(size_t m) const;
    uint32_t Flags(size_t m) const;
    uint32_t Allowed(size_t m) const;
    bool MainIsAutomatic(uint32_t mainFlag) const;
    uint16_t RowStateOf(size_t m, std::set<uint32_t>& accepted, std::set<uint16_t>& plain,
                        std::set<uint16_t>& speed, std::set<uint32_t>& communication,
                        std::set<uint32_t>& replacement) const;

    // Texts.
    std::wstring TextOf(const std::string& name);
    std::wstring TextOfId(uint32_t id);
    std::wstring ChannelNameText(int32_t channel);
    std::string NameOfId(uint32_t id);
    bool IsProtected(const std::string& name);
    bool IsProtectedId(uint32_t id);

    // Lists and cells.
    void CollectCandidates();
    void SetUpList(int id, bool speed);
    void FillList(int id, const std::vector<size_t>& rows, bool speed);
    void RefillLists();
    std::wstring ChannelUseText(size_t m, bool speed);
    std::wstring InversionText(size_t m);
    std::wstring CommentaryText(size_t m, bool speed);
    intptr_t OnCustomDraw(plat::Notification& n);
    void OnClickList(plat::Notification& n);
    void OnListFocus(plat::Notification& n);
    void OnItemChanged(plat::Notification& n);
    void OnEndScroll(plat::Notification& n);
    const std::vector<size_t>& RowsOf(int listId) const;

    // The in-place combo.
    void AddEntry(const std::wstring& text, uint32_t value);
    void StartFilling(size_t m, EditedField field);
    int FillChannelCombo(size_t m);
    int FillCalculationCombo(size_t m);
    int FillCommunicationCombo(size_t m);
    int FillSpeedKindCombo(size_t m);
    int FillTeethCombo(size_t m);
    int FillInversionCombo(size_t m);
    int LockedEntry(size_t m);
    void OnCellPicked();
    void OnCellClosed();

    // The error strategy panel.
    void ShowStrategy(size_t m);
    void ShowActivation();
    void ShowBlackOut();
    void ShowShortCircuit();
    void ShowFixed();
    void SetActivationLabels(uint32_t blackOutText, uint32_t shortCircuitText, const std::wstring& input);
    void SetUpSlider(int slider, int spin, int value, bool enabled, const Range& range, size_t word);
    void DisableSlider(int slider, int spin, int value);
    // The variable whose value the black-out limit is read against; NO_VARIABLE for the input's own.
    uint32_t LimitVariable(size_t m) const;
    std::wstring LimitText(size_t m, size_t word, bool lambdaForm);
    void ShowValue(int slider);
    size_t SelectedMeasurement() const { return static_cast<size_t>(selected_); }
    void OnReplacementPicked();
    void OnActivationPicked();
    void OnReplacementClosed();
    void OnActivationClosed();
    void OnSliderDrawn(int slider, size_t word, bool live);
    void OnSpin(plat::Notification& n, size_t word, const Range& range);

    CSenInstance& inst_;
    std::wstring caption_;
    int selected_ = -1;
    size_t recordBase_;
    size_t count_;
    int editedMeasurement_ = -1;
    EditedField editedField_ = FIELD_CHANNEL;
    int replacementSelection_ = -1;
    int activationSelection_ = -1;
    Range blackOut_, shortCircuit_, fixed_;
    bool fixedLive_ = false;
    bool limitsLive_ = false;
    std::vector<uint16_t> edited_;
    std::vector<uint16_t> rowStates_;
    std::vector<size_t> plainRows_;
    std::vector<size_t> speedRows_;
    std::vector<uint32_t> entries_;
    std::vector<int32_t> savedActive_;
    CandidateList calculation_, replacement_, activation_, inversion_, communication_;
    CColorStatic blackOutColours_, shortCircuitColours_, fixedColours_;
};
