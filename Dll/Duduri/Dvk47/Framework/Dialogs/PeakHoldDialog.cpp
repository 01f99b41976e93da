#include "Framework/Dialogs/PeakHoldDialog.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/Format.h"
#include "plat/Notifications.h"
#include "plat/Text.h"
#include "plat/Trackbar.h"

#include <algorithm>

namespace
{

constexpr int kDurationTicks = 1000;

} // namespace

CZorPeakHoldDialog::CZorPeakHoldDialog(CPeakHoldSettings& settings, plat::Window* parent,
                                       std::wstring caption, const PeakHoldForm& form)
    : plat::Dialog(form.templateId, parent), settings_(settings), form_(form), caption_(std::move(caption)),
      maxDuration_(settings.maxDuration), duration_(settings.duration), step_(settings.levelStep)
{
    if (step_ != 0)
    {
        levelPositions_ = (settings.maxLevel + step_ - 1) / step_;
        peakPos_ = settings.peakLevel / step_;
        holdPos_ = settings.holdLevel / step_;
    }
    MapSetting(&CZorPeakHoldDialog::DurationSetting, form_.duration);
    MapSetting(&CZorPeakHoldDialog::PeakSetting, form_.peak);
    MapSetting(&CZorPeakHoldDialog::HoldSetting, form_.hold);
}

void CZorPeakHoldDialog::MapSetting(Setting (CZorPeakHoldDialog::*setting)(), const PeakHoldControls& ids)
{
    Map(plat::NM_CUSTOMDRAW, ids.trackbar,
        [this, setting](plat::Notification&) -> intptr_t
        {
            ReadTrackbar((this->*setting)());
            return 0;
        });
    Map(plat::UDN_DELTAPOS, ids.spin,
        [this, setting](plat::Notification& n) -> intptr_t
        {
            Step((this->*setting)(), n.delta);
            return 0;
        });
}

CZorPeakHoldDialog::Setting CZorPeakHoldDialog::DurationSetting()
{
    return {&duration_, maxDuration_, form_.duration, form_.noPeakText, 1};
}

CZorPeakHoldDialog::Setting CZorPeakHoldDialog::PeakSetting()
{
    return {&peakPos_, levelPositions_, form_.peak, form_.noPeakRegulationText, step_};
}

CZorPeakHoldDialog::Setting CZorPeakHoldDialog::HoldSetting()
{
    return {&holdPos_, levelPositions_, form_.hold, form_.noHoldRegulationText, step_};
}

bool CZorPeakHoldDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    if (step_ == 0)
    {
        EndDialog(plat::IDCANCEL);
        return true;
    }
    for (const Setting& s : {DurationSetting(), PeakSetting(), HoldSetting()})
    {
        auto& trackbar = Item<plat::Trackbar>(s.ids.trackbar);
        trackbar.SetRange(0, static_cast<int>(s.bound));
        trackbar.SetPos(static_cast<int>(*s.value));
        trackbar.SetTicFreq(s.value == &duration_ ? kDurationTicks : 1);
        ShowValue(s);
    }
    return true;
}

void CZorPeakHoldDialog::ShowValue(const Setting& s)
{
    const uint32_t shown = *s.value * s.scale;
    const std::string text = shown == 0 ? LoadTextA(s.zeroText) : plat::FormatA("%u", shown);
    SetDlgItemText(s.ids.value, plat::AnsiToWide(text));
}

void CZorPeakHoldDialog::ReadTrackbar(const Setting& s)
{
    *s.value = static_cast<uint32_t>(std::max(0, Item<plat::Trackbar>(s.ids.trackbar).GetPos()));
    ShowValue(s);
}

void CZorPeakHoldDialog::Step(const Setting& s, int delta)
{
    uint32_t& value = *s.value;
    if (delta < 0 && value < s.bound)
        ++value;
    else if (delta > 0 && value > 0)
        --value;
    else
        return;
    ShowValue(s);
    Item<plat::Trackbar>(s.ids.trackbar).SetPos(static_cast<int>(value), true);
}

void CZorPeakHoldDialog::OnOK()
{
    plat::Dialog::OnOK();
    settings_.duration = static_cast<uint16_t>(std::min<uint32_t>(duration_, settings_.maxDuration));
    settings_.peakLevel = static_cast<uint16_t>(std::min<uint32_t>(peakPos_ * step_, settings_.maxLevel));
    settings_.holdLevel = static_cast<uint16_t>(std::min<uint32_t>(holdPos_ * step_, settings_.maxLevel));
}

bool CZorPeakHoldDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, form_.help, info.controlId, info.mousePos.x, info.mousePos.y);
}
