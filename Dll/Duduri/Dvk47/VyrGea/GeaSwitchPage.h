#pragma once

#include "GeaInstance.h"

#include "Framework/Dialogs/ColorStatic.h"
#include "Framework/Tables/GearboxTable.h"

#include "plat/PropertySheet.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CGeaSettingDialog;

// Where one form of the switch page puts its controls: the full page (1012) also chooses the
// switch type (combo and label ids 0 on the restricted page, 1018).
struct SwitchPageForm
{
    uint32_t templateId;
    int typeCombo;
    int typeLabel;
    int upshiftTrackbar, upshiftSpin, upshiftValue;
    int downshiftTrackbar, downshiftSpin, downshiftValue;
    int helpStatic;
    uint32_t helpText;
};

const SwitchPageForm& FullSwitchPage();
const SwitchPageForm& RestrictedSwitchPage();

// The switch page of both setting sheets: the two thresholds of an analog switch, each by a
// trackbar and a spin; an On-Off switch has none (0 and 0xFFFF, controls disabled). The full form
// also chooses the switch type among those the ECU and the switch input allow.
class CGeaSwitchPage : public plat::PropertyPage
{
public:
    CGeaSwitchPage(CGeaSettingDialog& owner, const SwitchPageForm& form);

protected:
    bool OnInitDialog() override;
    void PostNcDestroy() override;

private:
    void ShowTypeLabel();
    void FillSwitchTypes();
    void RefreshThresholds();
    void ShowValue(int staticId, uint16_t value);
    bool OnOffSwitch() const;

    void OnTypeChosen();
    void OnTypeClosed();
    void OnDrawUpshift() { FollowTrackbar(form_.upshiftTrackbar, form_.upshiftValue, GEA_UPSHIFT_THRESHOLD); }
    void OnDrawDownshift()
    {
        FollowTrackbar(form_.downshiftTrackbar, form_.downshiftValue, GEA_DOWNSHIFT_THRESHOLD);
    }
    void OnSpinUpshift(plat::Notification& n)
    {
        StepWord(n, form_.upshiftTrackbar, form_.upshiftValue, GEA_UPSHIFT_THRESHOLD);
    }
    void OnSpinDownshift(plat::Notification& n)
    {
        StepWord(n, form_.downshiftTrackbar, form_.downshiftValue, GEA_DOWNSHIFT_THRESHOLD);
    }
    void FollowTrackbar(int trackbar, int valueStatic, size_t word);
    void StepWord(const plat::Notification& n, int trackbar, int valueStatic, size_t word);

    CGeaInstance& instance_;
    SwitchPageForm form_;
    std::vector<uint16_t>& table_;
    // The allowed thresholds; none when a calculated switch's range cannot be had: the
    // thresholds are then shown but not moved.
    std::optional<ValueRange> range_;
    int typeSelection_ = -1;
    std::vector<uint16_t> typeValues_;
    CColorStatic upshiftStatic_, downshiftStatic_;
};
