#include "CalTickOverDialogs.h"

#include "CalControls.h"
#include "CalInstance.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/DataExchange.h"
#include "plat/Format.h"
#include "plat/Notifications.h"
#include "plat/Progress.h"
#include "plat/Static.h"

namespace
{

// The values the ECU holds in 16 bits, and the position's 0.1 % steps.
constexpr int32_t HIGHEST_RPM = 65535;
constexpr int32_t HIGHEST_POSITION = 1000;
constexpr int32_t RECORD_MS = 5000;

} // namespace

CCalBraDialog::CCalBraDialog(plat::Window* parent, CCalInstance& instance, std::wstring caption,
                             int32_t value)
    : CCalDeviceDialog(IDD_TICK_OVER_BASE, parent), instance_(instance), caption_(std::move(caption)),
      value_(value)
{
}

void CCalBraDialog::DoDataExchange(plat::DataExchange& dx)
{
    dx.Int(IDC_BRA_VALUE, value_);
    dx.Range(value_, 0, HIGHEST_RPM);
}

bool CCalBraDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    SetDlgItemText(IDC_BRA_HELP, LoadTextW(IDS_BRA_HELP));
    GotoDlgCtrl(GetDlgItem(IDC_BRA_VALUE));
    return false;
}

// A value the exchange refused is never written: the dialog stays open.
void CCalBraDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    instance_.WriteTickOverValues(DEV_BRA, {value_, 0, 0});
    EndDialog(plat::IDOK);
}

const CCalTickOverDialog::Form& CCalTickOverDialog::PedalForm()
{
    static const Form form{IDS_RAC_HELP,   IDS_RAC_PRESENT, IDS_RAC_TARGET,
                           IDS_RAC_RECORD, IDS_RAC_GROUP,   "POS_THROTPED_0"};
    return form;
}

const CCalTickOverDialog::Form& CCalTickOverDialog::ThrottleForm()
{
    static const Form form{IDS_RAP_HELP,   IDS_RAP_PRESENT, IDS_RAP_TARGET,
                           IDS_RAP_RECORD, IDS_RAP_GROUP,   "POS_THROTTLE_0"};
    return form;
}

CCalTickOverDialog::CCalTickOverDialog(plat::Window* parent, CCalInstance& instance, std::wstring caption,
                                       int device, const TickOverValues& values, int32_t present)
    : CCalDeviceDialog(IDD_TICK_OVER, parent), instance_(instance), caption_(std::move(caption)),
      device_(device), form_(device == DEV_RAC ? PedalForm() : ThrottleForm()), values_(values),
      present_(present)
{
    Map(plat::BN_CLICKED, IDC_TICK_RECORD, &CCalTickOverDialog::OnRecordPosition);
}

// The present position is shown, never read back: it is the host's text of the value.
void CCalTickOverDialog::DoDataExchange(plat::DataExchange& dx)
{
    dx.Int(IDC_TICK_TARGET, values_.base);
    dx.Range(values_.base, 0, HIGHEST_RPM);
    dx.Int(IDC_TICK_OFFSET, values_.offset);
    dx.Range(values_.offset, 0, HIGHEST_RPM);
    dx.Int(IDC_TICK_POSITION, values_.position);
    dx.Range(values_.position, 0, HIGHEST_POSITION);
}

bool CCalTickOverDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    SetDlgItemText(IDC_TICK_HELP, LoadTextW(form_.help));
    SetDlgItemText(IDC_TICK_PRESENT_LABEL, LoadTextW(form_.presentLabel));
    SetDlgItemText(IDC_TICK_POSITION_LABEL, LoadTextW(form_.targetLabel));
    SetDlgItemText(IDC_TICK_RECORD_LABEL, LoadTextW(form_.recordLabel));
    SetDlgItemText(IDC_TICK_POSITION_GROUP, LoadTextW(form_.group));
    SetDlgItemText(IDC_TICK_PRESENT, std::to_wstring(present_));
    presentField_.Attach(Item<plat::Static>(IDC_TICK_PRESENT));
    auto& progress = Item<plat::Progress>(IDC_TICK_PROGRESS);
    progress.SetRange(0, RECORD_MS);
    progress.SetPos(0);
    return true;
}

void CCalTickOverDialog::OnDestroy()
{
    presentField_.Detach();
}

void CCalTickOverDialog::SetPresentReading(int32_t value)
{
    present_ = value;
    std::wstring text;
    if (FormatValue(instance_, form_.positionInput, 0, 0, value, text))
        SetDlgItemText(IDC_TICK_PRESENT, text);
}

void CCalTickOverDialog::OnRecordPosition()
{
    int32_t connection = -1;
    if (!GetConnectionState(instance_, connection) || connection == -1)
        return;
    values_.position = 0;
    ShowPositionTarget();
    int32_t now = 0;
    GetTimeMs(instance_, now);
    recordStart_ = static_cast<uint32_t>(now);
    recording_ = true;
}

void CCalTickOverDialog::OnTick()
{
    if (!recording_)
        return;
    if (values_.position < present_)
    {
        values_.position = present_;
        ShowPositionTarget();
    }
    int32_t now = 0;
    GetTimeMs(instance_, now);
    uint32_t elapsed = static_cast<uint32_t>(now) - recordStart_;
    if (elapsed >= static_cast<uint32_t>(RECORD_MS))
    {
        recording_ = false;
        elapsed = 0;
    }
    Item<plat::Progress>(IDC_TICK_PROGRESS).SetPos(static_cast<int>(elapsed));
}

void CCalTickOverDialog::ShowPositionTarget()
{
    SetDlgItemText(IDC_TICK_POSITION, plat::FormatW(L"%u", values_.position));
}

void CCalTickOverDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    instance_.WriteTickOverValues(device_, values_);
    EndDialog(plat::IDOK);
}
