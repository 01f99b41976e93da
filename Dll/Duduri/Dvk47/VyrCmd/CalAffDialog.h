#pragma once

#include "CommandRecord.h"
#include "ConfigurationTable.h"
#include "EditedOutputs.h"

#include "plat/Dialog.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CCmdInstance;

// Controls of the output configuration dialog (template 1013).
enum CalAffControl : int
{
    IDD_OUTPUT_CONFIGURATION = 1013,
    IDC_PWM_TYPES = 1024,
    IDC_ON_OFF_TYPES = 1025,
    IDC_PARAMETER = 1028,
    IDC_PWM_TYPES_LABEL = 1034,
    IDC_ON_OFF_TYPES_LABEL = 1036,
    IDC_PARAMETER_LABEL = 1037,
    IDC_SETTINGS_GROUP = 1074,
    IDC_ANGULAR_TYPES = 1075,
    IDC_ANGULAR_TYPES_LABEL = 1076,
    IDC_SYNCHRONOUS_TYPES = 1077,
    IDC_SYNCHRONOUS_TYPES_LABEL = 1078,
    IDC_NOTE_GROUP = 1079,
    IDC_NOTE = 1080,
    IDC_PEAK_HOLD = 1081,
    IDC_INVERSION = 1082,
    IDC_PEAK_HOLD_TUNING = 1083,
    IDC_PEAK_HOLD_LABEL = 1084,
    IDC_PUSH_PULL = 1086,
};

// The modal dialog in which the user configures one auxiliary output: its configuration code, its
// modes, its parameter and its peak-and-hold levels. It edits a copy of the output's command
// record and, for an output with a valid twin, a copy of the twin's record; on OK it hands them
// back through Edited() and the runner writes those that changed.
class CZorCalAffDialog : public plat::Dialog
{
public:
    CZorCalAffDialog(plat::Window* parent, CCmdInstance& instance, std::wstring caption, size_t output,
                     size_t outputCount);

    // Filled by OK: the edited record, with the twin's before or after it in output order.
    const vyrcmd::EditedOutputs& Edited() const { return edited_; }

    uint16_t Code() const { return record_[vyrcmd::REC_CODE]; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(plat::DataExchange& dx) override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    // The four type combos, in the order of their code families.
    static constexpr size_t kCombos = 4;
    static int TypeComboId(size_t combo);

    uint32_t Property(int property, uint32_t code) const;
    uint32_t CodeCapabilities() const { return Property(0, Code()); }
    bool HasTwin() const { return caps_.twin < outputCount_; }
    bool TwinRecordPresent() const { return twinRecord_.size() == vyrcmd::RECORD_WORDS; }
    uint16_t TwinCode() const { return vyrcmd::RecordCode(twinRecord_); }
    void SetCode(uint32_t code) { record_[vyrcmd::REC_CODE] = static_cast<uint16_t>(code); }

    // Construction.
    void CopyOutputs();
    void ResetRecord();
    void FitModesToCapabilities();
    void FitPeakHoldValues();
    void ComputeParameterBounds();

    // Opening.
    void InitControls();
    void WarnAboutTwin();
    void FillTypeCombos();
    void FillTypeCombo(size_t combo, const std::vector<uint16_t>& codes);
    void AddTypeEntry(size_t combo, uint16_t code, uint32_t textId);
    void FillTwinNegativeCombos();
    void UpdateModeChecks();
    void UpdateModeCheck(int checkId, uint32_t chosen, uint32_t fixed, bool tuning);
    void UpdateParameterArea();
    void ShowInversion(bool shown, uint32_t textId);

    // Handlers.
    void OnSelendokType(size_t combo);
    void OnCloseupType(size_t combo);
    void OnClickedPushPull() { TakeModeCheck(IDC_PUSH_PULL, vyrcmd::MODE_PUSH_PULL); }
    void OnClickedPeakHold() { TakeModeCheck(IDC_PEAK_HOLD, vyrcmd::MODE_PEAK_HOLD); }
    // A mode check box clicked: its mode bit follows the box.
    void TakeModeCheck(int checkId, uint32_t chosen);
    void OnClickedPeakHoldTuning();
    uint32_t HelpTextFor(int controlId) const;

    // OK.
    bool ParameterAccepted();
    void ResolveTwinCodes();
    void StoreModes();
    void StoreTwin();
    void FreeTwin();

    CCmdInstance& instance_;
    std::wstring caption_;
    size_t output_;
    size_t outputCount_;
    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
    int32_t value_ = 0;
    bool editable_ = false;
    std::vector<uint16_t> allowed_;
    vyrcmd::OutputCapabilities caps_;
    vyrcmd::CommandRecord record_;
    std::vector<uint16_t> twinAllowed_;
    vyrcmd::OutputCapabilities twinCaps_;
    vyrcmd::CommandRecord twinRecord_;
    std::array<int, kCombos> kept_{-1, -1, -1, -1};
    std::array<std::vector<uint16_t>, kCombos> comboCodes_;
    bool negativeMode_ = false;
    bool twinCodesAllowed_ = true;
    bool twinHasMasterCodes_ = false;
    vyrcmd::EditedOutputs edited_;
};
