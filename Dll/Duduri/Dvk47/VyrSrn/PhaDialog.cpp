#include "PhaDialog.h"

#include "SrnControls.h"
#include "SrnInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"

#include "plat/Constants.h"

namespace
{

constexpr AngleTuningForm kForm{IDD_CAM_TUNING, IDC_CAM_SLIDER,     IDC_CAM_DEGREES,
                                IDC_CAM_COARSE, IDC_CAM_HUNDREDTHS, IDC_CAM_FINE};

} // namespace

CZorCalPhaDialog::CZorCalPhaDialog(plat::Window* parent, CSrnInstance& instance, std::wstring caption,
                                   int32_t startAngle)
    : CAngleTuningDialog(kForm, parent, instance, std::move(caption), startAngle)
{
}

void CZorCalPhaDialog::OnOK()
{
    instance_.AcceptAngle();
    EndDialog(plat::IDOK);
}

void CZorCalPhaDialog::OnCancel()
{
    instance_.RestoreAngle(startAngle_);
    EndDialog(plat::IDCANCEL);
}

bool CZorCalPhaDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    const HelpRange ranges[] = {{IDC_CAM_GROUP, IDC_CAM_SLIDER, IDS_HELP_CAMSHAFT},
                                {IDC_CAM_COARSE, IDC_CAM_COARSE, IDS_HELP_CAMSHAFT},
                                {IDC_CAM_FINE, IDC_CAM_FINE, IDS_HELP_CAMSHAFT}};
    return ShowHelpPopup(this, ranges, info.controlId, info.mousePos.x, info.mousePos.y);
}
