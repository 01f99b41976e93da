#include "CalPotDialog.h"

#include "CalControls.h"
#include "StringIds.h"

#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

const CCalPotDialog::Texts& CCalPotDialog::ThrottleTexts()
{
    static const Texts texts{IDS_THROTTLE_PRESENT,
                             IDS_THROTTLE_CLOSED,
                             IDS_THROTTLE_OPEN,
                             IDS_THROTTLE_HELP,
                             {IDS_THROTTLE_NOT_RECORDED, IDS_THROTTLE_SPAN_RAW, IDS_THROTTLE_SPAN_CONVERTED}};
    return texts;
}

const CCalPotDialog::Texts& CCalPotDialog::PedalTexts()
{
    static const Texts texts{IDS_PEDAL_PRESENT,
                             IDS_PEDAL_RELEASED,
                             IDS_PEDAL_PUSHED,
                             IDS_PEDAL_HELP,
                             {IDS_PEDAL_NOT_RECORDED, IDS_PEDAL_SPAN_RAW, IDS_PEDAL_SPAN_CONVERTED}};
    return texts;
}

CCalPotDialog::CCalPotDialog(plat::Window* parent, CCalInstance& instance, std::wstring caption, size_t table,
                             const Texts& texts)
    : CCalTableDialog(IDD_POTENTIOMETER, parent, instance, std::move(caption), table,
                      {IDC_POT_PRESENT, IDC_POT_MINI, IDC_POT_MAXI}),
      texts_(texts)
{
    Map(plat::BN_CLICKED, IDC_POT_RECORD_MINI, &CCalPotDialog::OnRecordMini);
    Map(plat::BN_CLICKED, IDC_POT_RECORD_MAXI, &CCalPotDialog::OnRecordMaxi);
}

bool CCalPotDialog::OnInitDialog()
{
    CCalTableDialog::OnInitDialog();
    SetDlgItemText(IDC_POT_PRESENT_LABEL, LoadTextW(texts_.present));
    SetDlgItemText(IDC_POT_CLOSED_LABEL, LoadTextW(texts_.closed));
    SetDlgItemText(IDC_POT_OPEN_LABEL, LoadTextW(texts_.open));
    SetDlgItemText(IDC_POT_HELP, LoadTextW(texts_.help));
    GotoDlgCtrl(GetDlgItem(IDC_POT_RECORD_MINI));
    return false;
}

// The focus moves on, so that the space bar walks through the steps.
void CCalPotDialog::OnRecordMini()
{
    if (present_ == -1)
        return;
    mini_ = present_;
    ShowReading(IDC_POT_MINI, mini_);
    GotoDlgCtrl(GetDlgItem(IDC_POT_RECORD_MAXI));
}

void CCalPotDialog::OnRecordMaxi()
{
    if (present_ == -1)
        return;
    maxi_ = present_;
    ShowReading(IDC_POT_MAXI, maxi_);
    GotoDlgCtrl(GetDlgItem(plat::IDOK));
}

void CCalPotDialog::OnOK()
{
    if (EndsAccepted(texts_.result))
        Accept(mini_, maxi_);
}
