#include "CalAffDialog.h"

#include "CmdInstance.h"
#include "ConfigurationCodes.h"
#include "DialogTexts.h"
#include "ScaleInputWords.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Dialogs/PeakHoldDialog.h"
#include "Framework/Host/FailedRequest.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Button.h"
#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/DataExchange.h"
#include "plat/MainWindow.h"
#include "plat/Notifications.h"

#include <algorithm>
#include <span>
#include <utility>

using namespace vyrcmd;

namespace
{

// A level raised to the next multiple of the step, then cut to the maximum; kept within a word.
uint16_t FitLevel(uint32_t level, uint32_t step, uint32_t maximum)
{
    uint64_t fitted = level;
    if (fitted % step != 0)
        fitted += step - fitted % step;
    fitted = std::min<uint64_t>({fitted, maximum, 0xFFFF});
    return static_cast<uint16_t>(fitted);
}

} // namespace

CZorCalAffDialog::CZorCalAffDialog(plat::Window* parent, CCmdInstance& instance, std::wstring caption,
                                   size_t output, size_t outputCount)
    : plat::Dialog(IDD_OUTPUT_CONFIGURATION, parent), instance_(instance), caption_(std::move(caption)),
      output_(output), outputCount_(std::min(outputCount, instance.OutputCount()))
{
    CopyOutputs();
    if (std::find(allowed_.begin(), allowed_.end(), Code()) == allowed_.end())
        ResetRecord();
    FitModesToCapabilities();
    FitPeakHoldValues();
    ComputeParameterBounds();
    std::copy(kRecordStructureWords.begin(), kRecordStructureWords.end(), record_.begin() + 1);

    for (size_t i = 0; i < kCombos; ++i)
    {
        Map(plat::CBN_SELENDOK, TypeComboId(i),
            [this, i](plat::Notification&) -> intptr_t
            {
                OnSelendokType(i);
                return 0;
            });
        Map(plat::CBN_CLOSEUP, TypeComboId(i),
            [this, i](plat::Notification&) -> intptr_t
            {
                OnCloseupType(i);
                return 0;
            });
    }
    Map(plat::BN_CLICKED, IDC_PUSH_PULL, &CZorCalAffDialog::OnClickedPushPull);
    Map(plat::BN_CLICKED, IDC_PEAK_HOLD, &CZorCalAffDialog::OnClickedPeakHold);
    Map(plat::BN_CLICKED, IDC_PEAK_HOLD_TUNING, &CZorCalAffDialog::OnClickedPeakHoldTuning);
}

uint32_t CZorCalAffDialog::Property(int property, uint32_t code) const
{
    return GetCommandConfigurationProperty(property, code, instance_.limits);
}

void CZorCalAffDialog::CopyOutputs()
{
    if (const Output* output = instance_.OutputAt(output_))
        caps_ = output->caps;
    record_ = RecordToEdit(instance_.OutputAt(output_));
    allowed_ = BuildCodeList(caps_);
    // An output named as its own twin has no twin to pair with.
    if (caps_.twin == output_)
        caps_.twin = NO_TWIN;
    const Output* twinOutput = instance_.OutputAt(caps_.twin);
    if (!HasTwin() || !twinOutput)
        return;
    const Output& twin = *twinOutput;
    twinCaps_ = twin.caps;
    twinAllowed_ = BuildCodeList(twinCaps_);
    twinHasMasterCodes_ = std::any_of(twinAllowed_.begin(), twinAllowed_.end(),
                                      [](uint16_t code) { return TwinRole(code) == ROLE_POSITIVE; });
    if (twin.checkResult == CHECK_OK)
        twinRecord_ = twin.record;
}

void CZorCalAffDialog::ResetRecord()
{
    SetCode(CODE_NOT_USED);
    record_[REC_MODE] = 0;
    ClearScaleInputs(record_, REC_FIRST_VERTICAL);
    ClearScaleInputs(record_, REC_SECOND_VERTICAL);
    std::fill(record_.begin() + REC_PARAMETER, record_.end(), 0);
}

void CZorCalAffDialog::FitModesToCapabilities()
{
    uint32_t mode = record_[REC_MODE];
    if (caps_.modes & MODE_PUSH_PULL_FIXED)
        mode = (mode & ~MODE_PUSH_PULL) | MODE_PUSH_PULL_FIXED;
    if (caps_.modes & MODE_PEAK_HOLD_FIXED)
        mode = (mode & ~MODE_PEAK_HOLD) | MODE_PEAK_HOLD_FIXED;
    const uint32_t needs = CodeCapabilities();
    if ((needs & CAP_NEEDS_PUSH_PULL) && !(mode & MODE_PUSH_PULL_FIXED))
    {
        mode |= MODE_PUSH_PULL;
        if (!(needs & CAP_NEEDS_PEAK_HOLD))
            mode &= ~MODE_PEAK_HOLD;
    }
    if ((needs & CAP_NEEDS_PEAK_HOLD) && !(mode & MODE_PEAK_HOLD_FIXED))
    {
        mode |= MODE_PEAK_HOLD;
        if (!(needs & CAP_NEEDS_PUSH_PULL))
            mode &= ~MODE_PUSH_PULL;
    }
    record_[REC_MODE] = static_cast<uint16_t>(mode);
}

void CZorCalAffDialog::FitPeakHoldValues()
{
    const uint32_t step = caps_.currentLevelStep;
    if (!(caps_.modes & (MODE_PEAK_HOLD | MODE_PEAK_HOLD_FIXED)) || step == 0)
        return;
    if (record_[REC_PEAK_DURATION] == 0 && record_[REC_HOLD_LEVEL] == 0)
    {
        record_[REC_PEAK_LEVEL] = 0;
        if (!(CodeCapabilities() & CAP_NEEDS_PEAK_HOLD))
            record_[REC_MODE] &= static_cast<uint16_t>(~MODE_PEAK_HOLD);
        return;
    }
    record_[REC_PEAK_LEVEL] = FitLevel(record_[REC_PEAK_LEVEL], step, caps_.maxCurrentLevel);
    record_[REC_HOLD_LEVEL] = FitLevel(record_[REC_HOLD_LEVEL], step, caps_.maxCurrentLevel);
    record_[REC_PEAK_DURATION] =
        static_cast<uint16_t>(std::min<uint32_t>(record_[REC_PEAK_DURATION], caps_.maxPeakDuration));
}

void CZorCalAffDialog::ComputeParameterBounds()
{
    minimum_ = static_cast<int32_t>(Property(PROP_PARAMETER_MIN, Code()));
    maximum_ = static_cast<int32_t>(Property(PROP_PARAMETER_MAX, Code()));
    value_ = std::min(std::max<int32_t>(record_[REC_PARAMETER], minimum_), maximum_);
}

bool CZorCalAffDialog::OnInitDialog()
{
    SetWindowText(caption_);
    InitControls();
    return true;
}

void CZorCalAffDialog::InitControls()
{
    if (!HasTwin())
    {
        if (TwinRole(Code()) >= ROLE_NEGATIVE_OPTIONAL)
            SetCode(CODE_NOT_USED);
    }
    else if (TwinRecordPresent())
    {
        if (TwinRole(TwinCode()) == ROLE_POSITIVE)
        {
            negativeMode_ = true;
            const uint32_t partner = PartnerCode(TwinCode());
            if (Code() != partner)
                SetCode(TwinRole(partner) == ROLE_NEGATIVE_NEEDED ? partner : CODE_NOT_USED);
        }
    }
    else
    {
        WarnAboutTwin();
    }
    if (negativeMode_)
        FillTwinNegativeCombos();
    else
        FillTypeCombos();
    UpdateParameterArea();
    UpdateModeChecks();
}

void CZorCalAffDialog::WarnAboutTwin()
{
    twinCodesAllowed_ = false;
    uint32_t first = 0;
    const uint32_t role = TwinRole(Code());
    if (role == ROLE_POSITIVE)
    {
        SetCode(CODE_NOT_USED);
        first = IDS_TWIN_MASTER_RESET;
    }
    else if (role >= ROLE_NEGATIVE_OPTIONAL)
    {
        SetCode(CODE_NOT_USED);
        first = IDS_TWIN_IN_ERROR;
    }
    else if (twinHasMasterCodes_)
    {
        first = IDS_TWIN_IN_ERROR;
    }
    if (first != 0)
    {
        ShowMachineMessage(instance_, LoadTextW(first) + L"\n" + LoadTextW(IDS_TWIN_CODES_UNAVAILABLE),
                           plat::MB_OK | plat::MB_ICONWARNING);
    }
}

void CZorCalAffDialog::OnSelendokType(size_t combo)
{
    const int selected = Item<plat::ComboBox>(TypeComboId(combo)).GetCurSel();
    if (selected == kept_[combo] || selected < 0 ||
        static_cast<size_t>(selected) >= comboCodes_[combo].size())
        return;
    kept_[combo] = selected;
    SetCode(comboCodes_[combo][static_cast<size_t>(selected)]);
    for (size_t other = 0; other < kCombos; ++other)
    {
        if (other != combo)
        {
            Item<plat::ComboBox>(TypeComboId(other)).SetCurSel(0);
            kept_[other] = 0;
        }
    }
    UpdateModeChecks();
    UpdateParameterArea();
}

void CZorCalAffDialog::OnCloseupType(size_t combo)
{
    Item<plat::ComboBox>(TypeComboId(combo)).SetCurSel(kept_[combo]);
}

void CZorCalAffDialog::TakeModeCheck(int checkId, uint32_t chosen)
{
    record_[REC_MODE] &= static_cast<uint16_t>(~chosen);
    if (IsDlgButtonChecked(checkId))
        record_[REC_MODE] |= chosen;
    UpdateModeChecks();
}

void CZorCalAffDialog::OnClickedPeakHoldTuning()
{
    const auto word = [](uint32_t value) { return static_cast<uint16_t>(std::min<uint32_t>(value, 0xFFFF)); };
    CPeakHoldSettings settings{word(caps_.maxPeakDuration),  word(caps_.maxCurrentLevel),
                               word(caps_.currentLevelStep), record_[REC_PEAK_DURATION],
                               record_[REC_PEAK_LEVEL],      record_[REC_HOLD_LEVEL]};
    const PeakHoldForm& form = CmdPeakHoldForm();
    CZorPeakHoldDialog dialog(settings, plat::MainWindow(),
                              LoadTextW(form.titleText) + L" " + instance_.machineName, form);
    if (dialog.DoModal() != plat::IDOK)
        return;
    record_[REC_PEAK_DURATION] = settings.duration;
    record_[REC_PEAK_LEVEL] = settings.peakLevel;
    record_[REC_HOLD_LEVEL] = settings.holdLevel;
    if (!(CodeCapabilities() & CAP_NEEDS_PEAK_HOLD) && settings.duration == 0 && settings.holdLevel == 0)
    {
        record_[REC_MODE] &= static_cast<uint16_t>(~MODE_PEAK_HOLD);
        record_[REC_PEAK_LEVEL] = 0;
        UpdateModeChecks();
    }
}

uint32_t CZorCalAffDialog::HelpTextFor(int controlId) const
{
    switch (controlId)
    {
    case IDC_PWM_TYPES:
    case IDC_ON_OFF_TYPES:
    case IDC_PWM_TYPES_LABEL:
    case IDC_ON_OFF_TYPES_LABEL:
    case IDC_ANGULAR_TYPES:
    case IDC_ANGULAR_TYPES_LABEL:
    case IDC_SYNCHRONOUS_TYPES:
    case IDC_SYNCHRONOUS_TYPES_LABEL:
        return IDS_HELP_TYPES;
    case IDC_PARAMETER:
    case IDC_PARAMETER_LABEL:
        return IDS_HELP_PARAMETER;
    case IDC_PEAK_HOLD:
    case IDC_PEAK_HOLD_TUNING:
    case IDC_PEAK_HOLD_LABEL:
        return (caps_.modes & (MODE_PEAK_HOLD | MODE_PEAK_HOLD_FIXED)) ? uint32_t{IDS_HELP_PEAK_HOLD} : 0;
    case IDC_INVERSION:
        return Code() == CODE_ON_OFF_FIXED ? IDS_HELP_GROUND_STATE : IDS_HELP_INVERSION;
    case IDC_PUSH_PULL:
        return (caps_.modes & (MODE_PUSH_PULL | MODE_PUSH_PULL_FIXED)) ? uint32_t{IDS_HELP_PUSH_PULL} : 0;
    default:
        return 0;
    }
}

bool CZorCalAffDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    const uint32_t textId = HelpTextFor(info.controlId);
    if (textId == 0)
        return false;
    const HelpRange range{info.controlId, info.controlId, textId};
    return ShowHelpPopup(this, std::span(&range, 1), info.controlId, info.mousePos.x, info.mousePos.y);
}

void CZorCalAffDialog::DoDataExchange(plat::DataExchange& dx)
{
    dx.Int(IDC_PARAMETER, value_);
}
