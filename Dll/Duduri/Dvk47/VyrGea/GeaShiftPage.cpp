#include "GeaShiftPage.h"

#include "GeaControls.h"
#include "GeaSettingDialog.h"
#include "GeaTexts.h"
#include "StringIds.h"

#include "Framework/Tables/GearboxTable.h"
#include "Framework/Text/TextLoad.h"

#include "plat/DataExchange.h"

CGeaShiftPage::CGeaShiftPage(CGeaSettingDialog& owner)
    : plat::PropertyPage(IDD_SHIFT), owner_(owner), table_(owner.EditedTable())
{
}

void CGeaShiftPage::DoDataExchange(plat::DataExchange& dx)
{
    dx.UInt(IDC_SHIFT_BLANKING, blankingTime_);
    dx.UInt(IDC_SHIFT_DOWN_RPM, downshiftMinRpm_);
    dx.UInt(IDC_SHIFT_UP_RPM, upshiftMinRpm_);
    dx.UInt(IDC_SHIFT_UP_THROTTLE, upshiftMinThrottle_);
}

bool CGeaShiftPage::OnInitDialog()
{
    SetDlgItemText(IDC_SHIFT_HELP, LoadTextW(IDS_SHIFT_HELP));
    blankingTime_ = table_[GEA_BLANKING];
    downshiftMinRpm_ = table_[GEA_DOWNSHIFT_MIN_RPM];
    upshiftMinRpm_ = table_[GEA_UPSHIFT_MIN_RPM];
    upshiftMinThrottle_ = table_[GEA_UPSHIFT_MIN_THROTTLE];
    return plat::PropertyPage::OnInitDialog();
}

bool CGeaShiftPage::OnKillActive()
{
    if (!owner_.SheetReady())
        return plat::PropertyPage::OnKillActive();
    if (!UpdateData(true) || !ValuesWithinLimits())
        return false;
    table_[GEA_BLANKING] = static_cast<uint16_t>(blankingTime_);
    table_[GEA_DOWNSHIFT_MIN_RPM] = static_cast<uint16_t>(downshiftMinRpm_);
    table_[GEA_UPSHIFT_MIN_RPM] = static_cast<uint16_t>(upshiftMinRpm_);
    table_[GEA_UPSHIFT_MIN_THROTTLE] = static_cast<uint16_t>(upshiftMinThrottle_);
    return true;
}

bool CGeaShiftPage::ValuesWithinLimits()
{
    struct Limit
    {
        uint32_t value;
        uint32_t highest;
        int edit;
        uint32_t message;
    };
    const Limit limits[] = {
        {blankingTime_, 10000, IDC_SHIFT_BLANKING, IDS_BLANKING_OUT_OF_LIMITS},
        {downshiftMinRpm_, 60000, IDC_SHIFT_DOWN_RPM, IDS_RPM_OUT_OF_LIMITS},
        {upshiftMinRpm_, 60000, IDC_SHIFT_UP_RPM, IDS_RPM_OUT_OF_LIMITS},
        {upshiftMinThrottle_, 1000, IDC_SHIFT_UP_THROTTLE, IDS_THROTTLE_OUT_OF_LIMITS},
    };
    for (const Limit& limit : limits)
    {
        if (limit.value <= limit.highest)
            continue;
        GotoDlgCtrl(GetDlgItem(limit.edit));
        ShowTextAlone(limit.message);
        return false;
    }
    return true;
}
