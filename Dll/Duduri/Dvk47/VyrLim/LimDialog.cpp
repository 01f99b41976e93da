#include "LimDialog.h"

#include "LimConfiguration.h"
#include "LimControls.h"
#include "LimTable.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Strategy/StrategyInstance.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/DataExchange.h"
#include "plat/Notifications.h"

#include <utility>

namespace
{

// The edits of the seven limiter values, in table order from word 10.
constexpr std::array<int, LIM_VALUE_COUNT> kValueEdits{IDC_RACE_LIMIT, IDC_LAUNCH_LIMIT, IDC_MIN_TIME,
                                                       IDC_DECAY,      IDC_REINIT_LIMIT, IDC_WAIT_TIME,
                                                       IDC_HYSTERESIS};
constexpr std::array<uint16_t, 3> kTargets{LIM_INJECTION, LIM_IGNITION, LIM_INJECTION | LIM_IGNITION};
constexpr std::array<HelpRange, 6> kHelp{{
    {IDC_TARGET_GROUP, IDC_TARGET_LABEL, IDS_HELP_TARGET},
    {IDC_RPM_GROUP, IDC_LAUNCH_LIMIT_LABEL, IDS_HELP_LIMITS},
    {IDC_LEAVE_GROUP, IDC_DECAY, IDS_HELP_LEAVE},
    {IDC_ENTER_BACK_GROUP, IDC_WAIT_TIME, IDS_HELP_ENTER_BACK},
    {IDC_HYSTERESIS, IDC_HYSTERESIS_LABEL, IDS_HELP_HYSTERESIS},
    {IDC_HYSTERESIS_GROUP, IDC_HYSTERESIS_GROUP, IDS_HELP_HYSTERESIS},
}};
constexpr int32_t kMaxValue = 0xFFFF;

} // namespace

CZorCalLimDialog::CZorCalLimDialog(plat::Window* parent, CStrategyInstance& instance, std::wstring caption,
                                   const std::vector<uint16_t>& configuration,
                                   const std::vector<uint16_t>& table)
    : plat::Dialog(IDD_LIMITER, parent), instance_(instance), caption_(std::move(caption)),
      allowed_(LimAllowedTargets(configuration)), table_(table)
{
    SetLimiterDirectory(table_);
    if (LIM_TARGET < table_.size())
    {
        table_[LIM_TARGET] &= allowed_;
        if (table_[LIM_TARGET] == 0)
            table_[LIM_TARGET] = LIM_IGNITION;
    }
    const uint16_t target = LimWord(table_, LIM_TARGET);
    targetIndex_ = target == LIM_INJECTION ? 0 : target == LIM_IGNITION ? 1 : 2;
    for (size_t k = 0; k < values_.size(); ++k)
        values_[k] = LimWord(table_, LIM_FIRST_VALUE + k);
    Map(plat::CBN_SELENDOK, IDC_TARGET, &CZorCalLimDialog::OnSelendokTarget);
    Map(plat::CBN_CLOSEUP, IDC_TARGET, &CZorCalLimDialog::OnCloseupTarget);
}

void CZorCalLimDialog::DoDataExchange(plat::DataExchange& dx)
{
    dx.ComboExact(IDC_TARGET, targetText_);
    for (size_t k = 0; k < values_.size(); ++k)
    {
        dx.Int(kValueEdits[k], values_[k]);
        // The table holds 16-bit words: a larger value is refused rather than cut.
        dx.Range(values_[k], 0, kMaxValue);
    }
}

bool CZorCalLimDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    SetDlgItemText(IDC_NOTE, LoadTextW(IDS_LIMITER_NOTE));
    FillTargetCombo();
    GotoDlgCtrl(GetDlgItem(IDC_TARGET));
    return false;
}

void CZorCalLimDialog::FillTargetCombo()
{
    auto& combo = Item<plat::ComboBox>(IDC_TARGET);
    combo.ResetContent();
    const std::array<uint32_t, 3> texts{IDS_INJECTION, IDS_IGNITION, IDS_INJECTION_IGNITION};
    kept_ = 0;
    for (size_t k = 0; k < kTargets.size(); ++k)
    {
        // Injection and ignition together only when both are allowed.
        if ((allowed_ & kTargets[k]) != kTargets[k])
            continue;
        const int entry = combo.AddString(LoadTextW(texts[k]));
        if (static_cast<int>(k) == targetIndex_)
            kept_ = entry;
    }
    combo.SetCurSel(kept_);
}

int CZorCalLimDialog::TargetIndexFromText(const std::wstring& text) const
{
    if (text == LoadTextW(IDS_INJECTION))
        return 0;
    if (text == LoadTextW(IDS_IGNITION))
        return 1;
    return 2;
}

void CZorCalLimDialog::OnSelendokTarget()
{
    kept_ = Item<plat::ComboBox>(IDC_TARGET).GetCurSel();
}

void CZorCalLimDialog::OnCloseupTarget()
{
    Item<plat::ComboBox>(IDC_TARGET).SetCurSel(kept_);
}

void CZorCalLimDialog::OnOK()
{
    plat::Dialog::OnOK();
    if (!IsEnding())
        return;
    targetIndex_ = TargetIndexFromText(targetText_);
    if (LIM_FIRST_VALUE + values_.size() <= table_.size())
    {
        table_[LIM_TARGET] = kTargets[static_cast<size_t>(targetIndex_)];
        for (size_t k = 0; k < values_.size(); ++k)
            table_[LIM_FIRST_VALUE + k] = static_cast<uint16_t>(values_[k]);
    }
    instance_.WriteEditedTable(table_);
}

bool CZorCalLimDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, kHelp, info.controlId, info.mousePos.x, info.mousePos.y);
}
