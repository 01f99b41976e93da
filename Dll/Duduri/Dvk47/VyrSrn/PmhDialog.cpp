#include "PmhDialog.h"

#include "AngleUnits.h"
#include "SrnControls.h"
#include "SrnInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/Static.h"

namespace
{

constexpr AngleTuningForm kForm{IDD_TDC_TUNING, IDC_TDC_SLIDER,     IDC_TDC_DEGREES,
                                IDC_TDC_COARSE, IDC_TDC_HUNDREDTHS, IDC_TDC_FINE};

} // namespace

CZorCalPmhDialog::CZorCalPmhDialog(plat::Window* parent, CSrnInstance& instance, std::wstring caption,
                                   int32_t startAngle)
    : CAngleTuningDialog(kForm, parent, instance, std::move(caption), startAngle)
{
    Map(plat::UDN_DELTAPOS, IDC_TDC_ADVANCE_SPIN, &CZorCalPmhDialog::OnAdvanceSpin);
}

bool CZorCalPmhDialog::OnInitDialog()
{
    CAngleTuningDialog::OnInitDialog();
    advanceColours_.Attach(Item<plat::Static>(IDC_TDC_ADVANCE));
    return true;
}

void CZorCalPmhDialog::PostNcDestroy()
{
    advanceColours_.Detach();
    CAngleTuningDialog::PostNcDestroy();
}

// The first click fixes the advance at 0 whatever its direction; later clicks move it a degree.
intptr_t CZorCalPmhDialog::OnAdvanceSpin(plat::Notification& n)
{
    int advance = ADVANCE_ZERO;
    if (fixedAdvance_ >= 0)
    {
        advance = AdvanceStep(fixedAdvance_, n.delta);
        if (advance == fixedAdvance_)
            return 0;
    }
    fixedAdvance_ = advance;
    const int32_t raw = HundredthsToAngle(static_cast<uint32_t>(advance) * 100);
    instance_.WriteFixedAdvance(raw, raw);
    SetDlgItemText(IDC_TDC_ADVANCE, AdvanceText(advance));
    return 0;
}

// The fixed advance is released whether or not it was used.
void CZorCalPmhDialog::OnOK()
{
    instance_.WriteFixedAdvance(ADVANCE_RELEASED_MIN, ADVANCE_RELEASED_MAX);
    instance_.AcceptAngle();
    EndDialog(plat::IDOK);
}

void CZorCalPmhDialog::OnCancel()
{
    instance_.WriteFixedAdvance(ADVANCE_RELEASED_MIN, ADVANCE_RELEASED_MAX);
    instance_.RestoreAngle(startAngle_);
    EndDialog(plat::IDCANCEL);
}

bool CZorCalPmhDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    const HelpRange ranges[] = {{IDC_TDC_GROUP, IDC_TDC_GROUP, IDS_HELP_TDC},
                                {IDC_TDC_COARSE, IDC_TDC_COARSE, IDS_HELP_TDC},
                                {IDC_TDC_FINE, IDC_TDC_FINE, IDS_HELP_TDC},
                                {IDC_TDC_SLIDER, IDC_TDC_SLIDER, IDS_HELP_TDC},
                                {IDC_TDC_ADVANCE_GROUP, IDC_TDC_ADVANCE_NOTE, IDS_HELP_ADVANCE}};
    return ShowHelpPopup(this, ranges, info.controlId, info.mousePos.x, info.mousePos.y);
}
