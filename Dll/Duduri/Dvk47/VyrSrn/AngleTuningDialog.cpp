#include "AngleTuningDialog.h"

#include "AngleUnits.h"
#include "SrnInstance.h"

#include "plat/Notifications.h"
#include "plat/Static.h"
#include "plat/Trackbar.h"

namespace
{

constexpr int kTickFrequency = 10;

uint32_t WholeDegrees(uint32_t hundredths)
{
    return hundredths / 100 % CYCLE_DEGREES;
}

} // namespace

CAngleTuningDialog::CAngleTuningDialog(const AngleTuningForm& form, plat::Window* parent,
                                       CSrnInstance& instance, std::wstring caption, int32_t startAngle)
    : plat::Dialog(form.templateId, parent), instance_(instance), startAngle_(startAngle), form_(form),
      caption_(std::move(caption)), currentAngle_(startAngle)
{
    Map(plat::NM_CUSTOMDRAW, form.slider, &CAngleTuningDialog::OnDrawSlider);
    Map(
        plat::UDN_DELTAPOS, form.coarse, [this](plat::Notification& n) { return OnSpin(n, &CoarseStep); });
    Map(plat::UDN_DELTAPOS, form.fine, [this](plat::Notification& n) { return OnSpin(n, &FineStep); });
}

bool CAngleTuningDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    degreesColours_.Attach(Item<plat::Static>(form_.degrees));
    hundredthsColours_.Attach(Item<plat::Static>(form_.hundredths));
    auto& slider = Item<plat::Trackbar>(form_.slider);
    slider.SetRange(0, CYCLE_DEGREES);
    slider.SetPos(static_cast<int>(AngleToHundredths(currentAngle_) / 100));
    slider.SetTicFreq(kTickFrequency);
    UpdateAngleTexts();
    return true;
}

void CAngleTuningDialog::PostNcDestroy()
{
    degreesColours_.Detach();
    hundredthsColours_.Detach();
    plat::Dialog::PostNcDestroy();
}

// Every repaint of the slider comes here too: only a position other than the current angle's
// whole degrees is a move of the user's, so a fine-tuned angle is never rounded by a repaint.
intptr_t CAngleTuningDialog::OnDrawSlider(plat::Notification&)
{
    int position = Item<plat::Trackbar>(form_.slider).GetPos() % CYCLE_DEGREES;
    if (position < 0)
        position += CYCLE_DEGREES;
    const auto degrees = static_cast<uint32_t>(position);
    if (degrees == WholeDegrees(AngleToHundredths(currentAngle_)))
        return 0;
    const int32_t moved = HundredthsToAngle(degrees * 100);
    if (moved == currentAngle_)
        return 0;
    currentAngle_ = moved;
    instance_.WriteAngle(moved);
    UpdateAngleTexts();
    return 0;
}

intptr_t CAngleTuningDialog::OnSpin(plat::Notification& n, Step step)
{
    if (n.delta == 0)
        return 0;
    const int32_t old = currentAngle_;
    const uint32_t hundredths = step(AngleToHundredths(currentAngle_), n.delta);
    currentAngle_ = HundredthsToAngle(hundredths);
    Item<plat::Trackbar>(form_.slider).SetPos(static_cast<int>(hundredths / 100));
    if (currentAngle_ == old)
        return 0;
    instance_.WriteAngle(currentAngle_);
    UpdateAngleTexts();
    return 0;
}

void CAngleTuningDialog::UpdateAngleTexts()
{
    const uint32_t hundredths = AngleToHundredths(currentAngle_);
    SetDlgItemText(form_.degrees, DegreesText(hundredths));
    SetDlgItemText(form_.hundredths, HundredthsText(hundredths));
}
