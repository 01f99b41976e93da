#pragma once

#include "GeaInstance.h"

#include "Framework/Dialogs/ColorStatic.h"
#include "Framework/Tables/GearboxTable.h"

#include "plat/PropertySheet.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CGeaSettingDialog;

// Where one form of the gears page puts its controls: the full page (1008) also edits the number
// of gears and their names (combo ids 0 on the restricted page, 1017).
struct GearsPageForm
{
    uint32_t templateId;
    int countCombo;
    int nameCombo;
    int tabs;
    int minimumTrackbar, minimumSpin, minimumValue;
    int maximumTrackbar, maximumSpin, maximumValue;
    int recordButton;
    int helpStatic;
    uint32_t helpText;
};

const GearsPageForm& FullGearsPage();
const GearsPageForm& RestrictedGearsPage();

// The first page of both setting sheets: one tab per gear, a trackbar and a spin for each end of
// the shown gear's window, the gear recording; the full form also the gear count and names. It
// edits the setting dialog's copy of the table at once.
class CGeaGearsPage : public plat::PropertyPage
{
public:
    CGeaGearsPage(CGeaSettingDialog& owner, const GearsPageForm& form);

protected:
    bool OnInitDialog() override;
    bool OnKillActive() override;
    void PostNcDestroy() override;

private:
    void FillCountCombo();
    void FillNameCombo();
    void FillTabs();
    void ShowGear();
    void ShowValue(int staticId, uint16_t value);
    // Whether the shown gear's window is in order; if not, says so and keeps the gear.
    bool WindowInOrder();
    void ResizeGears(size_t count);

    void OnTabChange();
    void OnCountChosen();
    void OnCountClosed();
    void OnNameChosen();
    void OnNameClosed();
    void OnRecord();
    void OnDrawMinimum() { FollowTrackbar(form_.minimumTrackbar, form_.minimumValue, GEAR_MINIMUM); }
    void OnDrawMaximum() { FollowTrackbar(form_.maximumTrackbar, form_.maximumValue, GEAR_MAXIMUM); }
    void OnSpinMinimum(plat::Notification& n)
    {
        StepWord(n, form_.minimumTrackbar, form_.minimumValue, GEAR_MINIMUM);
    }
    void OnSpinMaximum(plat::Notification& n)
    {
        StepWord(n, form_.maximumTrackbar, form_.maximumValue, GEAR_MAXIMUM);
    }
    void FollowTrackbar(int trackbar, int valueStatic, size_t field);
    void StepWord(const plat::Notification& n, int trackbar, int valueStatic, size_t field);
    uint16_t* GearWordOf(size_t field);

    CGeaSettingDialog& owner_;
    CGeaInstance& instance_;
    GearsPageForm form_;
    std::vector<uint16_t>& table_;
    // The allowed positions; none when a calculated input's range cannot be had: the windows
    // are then shown but not moved.
    std::optional<ValueRange> range_;
    size_t currentGear_ = 0;
    size_t gearCount_ = 0;
    int nameSelection_ = -1;
    std::vector<uint16_t> nameValues_;
    CColorStatic minimumStatic_, maximumStatic_;
};
