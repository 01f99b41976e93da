#include "InjectionPage.h"

#include "EmgControls.h"
#include "EmgEditor.h"
#include "StringIds.h"

#include "Framework/Dialogs/PeakHoldDialog.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Tables/EngineTables.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"
#include "plat/Notifications.h"

#include <algorithm>

namespace
{

constexpr int kTypeRadios[3] = {IDC_SEMI_SEQUENTIAL, IDC_SEQUENTIAL, IDC_DIRECT};
constexpr int kRailRadios[3] = {IDC_ONE_RAIL, IDC_RAIL_TO_RAIL2, IDC_RAIL_TO_BOTH};
constexpr uint16_t MODE_REQUIRED = 0x4000;
constexpr uint16_t MODE_OPTIONAL = 0x8000;

uint16_t RaisedToStep(uint16_t value, uint16_t step)
{
    const uint32_t raised = (static_cast<uint32_t>(value) + step - 1) / step * step;
    return static_cast<uint16_t>(std::min<uint32_t>(raised, 0xFFFF));
}

} // namespace

CZorCalEss::CZorCalEss(CZorCalEmgDialog& editor) : CEditorPage(IDD_INJECTION_PAGE, editor)
{
    for (int k = 0; k < 3; ++k)
    {
        Map(
            plat::BN_CLICKED, kTypeRadios[k],
            [this, k](plat::Notification&) { return type_ = k, UpdateControls(), intptr_t{0}; });
        Map(plat::BN_CLICKED, kRailRadios[k],
            [this, k](plat::Notification&) { return rails_ = k, UpdateControls(), intptr_t{0}; });
    }
    Map(plat::BN_CLICKED, IDC_PEAK_HOLD, &CZorCalEss::OnPeakHoldClicked);
    Map(plat::BN_CLICKED, IDC_PEAK_HOLD_TUNING, &CZorCalEss::OnTuning);
}

void CZorCalEss::Refresh()
{
    const vyremg::Capabilities caps = Tables().Caps();
    const EngineTable engine(Tables().Engine());
    const uint16_t w = engine.Injection();
    const uint16_t modes = caps.Injection(1);
    const uint16_t step = caps.Injection(6);
    peakHoldModes_ = static_cast<uint16_t>((w & modes & 0xC000) | (modes & MODE_REQUIRED));
    peakDuration_ = peakLevel_ = holdLevel_ = 0;
    if (peakHoldModes_ != 0 && step != 0)
    {
        peakLevel_ = engine.Word(ENG_PEAK_LEVEL);
        holdLevel_ = engine.Word(ENG_HOLD_LEVEL);
        peakDuration_ = std::min(caps.Injection(4), engine.Word(ENG_PEAK_DURATION));
        if (peakDuration_ != 0 || holdLevel_ != 0)
        {
            peakLevel_ = std::min(RaisedToStep(peakLevel_, step), caps.Injection(5));
            holdLevel_ = std::min(RaisedToStep(holdLevel_, step), caps.Injection(5));
        }
        else
        {
            DropEmptyPeakHold();
        }
    }
    allowed_ = modes & 0x1FF;
    type_ = -1;
    rails_ = 0;
    for (int bit = 0; bit <= 8; ++bit)
    {
        if (!((w >> bit) & 1))
            continue;
        const int type = bit % 3;
        const int rails = bit / 3;
        const bool none = type_ == -1;
        if (bit == 0)
            type_ = (allowed_ & 1) ? 0 : 1, rails_ = 0;
        else if (bit == 1)
            type_ = 1, rails_ = 0;
        else if (none && ((allowed_ >> bit) & 1))
            type_ = type, rails_ = rails;
        else
            type_ = 1, rails_ = 0;
    }
    for (int k = 0; k < 3 && type_ == -1 && (w & 0x1FF) == 0; ++k)
        if ((allowed_ >> k) & 1)
            type_ = k;
    UpdateControls();
}

void CZorCalEss::UpdateControls()
{
    const vyremg::Capabilities caps = Tables().Caps();
    const int type = std::max(type_, 0);
    for (int k = 0; k < 3; ++k)
    {
        GetDlgItem(kTypeRadios[k])->EnableWindow(((allowed_ >> k) & 1) != 0);
        CheckDlgButton(kTypeRadios[k], k == type_ ? plat::BST_CHECKED : plat::BST_UNCHECKED);
    }
    GetDlgItem(IDC_RAIL_TO_RAIL2)->EnableWindow(((allowed_ >> (3 + type)) & 1) != 0);
    GetDlgItem(IDC_RAIL_TO_BOTH)->EnableWindow(((allowed_ >> (6 + type)) & 1) != 0);
    for (int k = 0; k < 3; ++k)
        CheckDlgButton(kRailRadios[k], k == rails_ ? plat::BST_CHECKED : plat::BST_UNCHECKED);
    GetDlgItem(IDC_PEAK_HOLD)->EnableWindow((caps.Injection(1) & MODE_OPTIONAL) != 0);
    CheckDlgButton(IDC_PEAK_HOLD, peakHoldModes_ != 0 ? plat::BST_CHECKED : plat::BST_UNCHECKED);
    GetDlgItem(IDC_PEAK_HOLD_TUNING)->EnableWindow((peakHoldModes_ & 0xC000) != 0 && caps.Injection(6) != 0);
}

void CZorCalEss::OnPeakHoldClicked()
{
    if (IsDlgButtonChecked(IDC_PEAK_HOLD) == plat::BST_CHECKED)
    {
        if (Tables().Caps().Injection(1) & MODE_OPTIONAL)
            peakHoldModes_ |= MODE_OPTIONAL;
    }
    else
    {
        peakHoldModes_ &= static_cast<uint16_t>(~MODE_OPTIONAL);
    }
    UpdateControls();
}

void CZorCalEss::OnTuning()
{
    const vyremg::Capabilities caps = Tables().Caps();
    CPeakHoldSettings settings{caps.Injection(4), caps.Injection(5), caps.Injection(6),
                               peakDuration_,     peakLevel_,        holdLevel_};
    CEmgInstance& inst = editor_.Instance();
    CZorPeakHoldDialog dialog(settings, plat::MainWindow(),
                              LoadTextW(EmgPeakHoldForm().titleText) + L" " + GetMachineName(inst),
                              EmgPeakHoldForm());
    if (inst.RunModal(dialog) != plat::IDOK)
        return;
    peakDuration_ = settings.duration;
    peakLevel_ = settings.peakLevel;
    holdLevel_ = settings.holdLevel;
    if (peakDuration_ == 0 && holdLevel_ == 0)
        DropEmptyPeakHold();
    UpdateControls();
}

void CZorCalEss::DropEmptyPeakHold()
{
    peakLevel_ = 0;
    if (Tables().Caps().Injection(1) & MODE_OPTIONAL)
        peakHoldModes_ &= static_cast<uint16_t>(~MODE_OPTIONAL);
}

bool CZorCalEss::Store()
{
    vyremg::Words& engine = Tables().Engine();
    SetWord(engine, ENG_PEAK_DURATION, peakDuration_);
    SetWord(engine, ENG_PEAK_LEVEL, peakLevel_);
    SetWord(engine, ENG_HOLD_LEVEL, holdLevel_);
    const int rails = rails_ == 1 || rails_ == 2 ? rails_ : 0;
    SetWord(engine, ENG_INJECTION, (1u << (3 * rails + std::max(type_, 0))) | peakHoldModes_);
    return true;
}
