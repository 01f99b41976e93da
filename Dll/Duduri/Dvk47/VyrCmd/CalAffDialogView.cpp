#include "CalAffDialog.h"

#include "CmdInstance.h"
#include "ConfigurationCodes.h"
#include "DialogTexts.h"

#include "Framework/Text/TextLoad.h"

#include "plat/Button.h"
#include "plat/ComboBox.h"
#include "plat/Edit.h"
#include "plat/Format.h"
#include "plat/Static.h"

#include <algorithm>

using namespace vyrcmd;

namespace
{

// One type combo: its control, the highest code it lists and the first code of its twin family,
// which runs from there to that highest code.
struct TypeFamily
{
    int combo;
    uint16_t upper;
    uint16_t twinFirst;
};

constexpr std::array<TypeFamily, 4> kFamilies{{
    {IDC_ON_OFF_TYPES, 0x181F, 0x1800},
    {IDC_PWM_TYPES, 0x281F, 0x2800},
    {IDC_ANGULAR_TYPES, 0x381F, 0x3800},
    {IDC_SYNCHRONOUS_TYPES, 0x481F, 0x4800},
}};

// Codes of a family's plain range lie below this bound; those above it need a twin.
constexpr uint16_t PlainBound(const TypeFamily& family)
{
    return static_cast<uint16_t>(family.upper - 0x07FF);
}

bool InTwinFamily(const TypeFamily& family, uint32_t code)
{
    return code >= family.twinFirst && code <= family.upper;
}

} // namespace

int CZorCalAffDialog::TypeComboId(size_t combo)
{
    return kFamilies[combo].combo;
}

void CZorCalAffDialog::FillTypeCombos()
{
    size_t next = 1; // past the leading 0x0001
    for (size_t i = 0; i < kCombos; ++i)
    {
        std::vector<uint16_t> codes;
        while (next < allowed_.size() && allowed_[next] <= kFamilies[i].upper)
            codes.push_back(allowed_[next++]);
        FillTypeCombo(i, codes);
    }
    // What the combos show is what OK stores: a code that no entry shows (a twin code without the
    // twin configuration it needs) is not kept behind a "Command not used" display.
    if (std::all_of(kept_.begin(), kept_.end(), [](int kept) { return kept == 0; }))
        SetCode(CODE_NOT_USED);
}

void CZorCalAffDialog::FillTypeCombo(size_t combo, const std::vector<uint16_t>& codes)
{
    const TypeFamily& family = kFamilies[combo];
    plat::ComboBox& box = Item<plat::ComboBox>(family.combo);
    box.EnableWindow(true);
    box.ResetContent();
    comboCodes_[combo].clear();
    AddTypeEntry(combo, CODE_NOT_USED, Property(PROP_SHORT_NAME, CODE_NOT_USED));
    kept_[combo] = 0;
    const bool offerTwins = twinCodesAllowed_ && TwinRecordPresent();
    for (uint16_t code : codes)
    {
        if (code >= PlainBound(family) && !offerTwins)
            continue;
        const uint32_t role = TwinRole(code);
        if (role >= ROLE_NEGATIVE_OPTIONAL)
            continue;
        const uint32_t partner = PartnerCode(code);
        if (role == ROLE_NONE || TwinRole(partner) != ROLE_NEGATIVE_NEEDED)
        {
            AddTypeEntry(combo, code, Property(PROP_SHORT_NAME, code));
            if (code == Code())
                kept_[combo] = static_cast<int>(comboCodes_[combo].size()) - 1;
        }
        if (role == ROLE_POSITIVE && partner != CODE_NOT_USED)
        {
            AddTypeEntry(combo, static_cast<uint16_t>(partner), Property(PROP_SHORT_NAME, partner));
            if (code == Code() && TwinCode() == partner)
            {
                SetCode(partner);
                kept_[combo] = static_cast<int>(comboCodes_[combo].size()) - 1;
            }
        }
    }
    box.SetCurSel(kept_[combo]);
}

void CZorCalAffDialog::AddTypeEntry(size_t combo, uint16_t code, uint32_t textId)
{
    Item<plat::ComboBox>(kFamilies[combo].combo).AddString(LoadTextW(textId));
    comboCodes_[combo].push_back(code);
}

void CZorCalAffDialog::FillTwinNegativeCombos()
{
    for (size_t i = 0; i < kCombos; ++i)
    {
        plat::ComboBox& box = Item<plat::ComboBox>(kFamilies[i].combo);
        box.ResetContent();
        comboCodes_[i].clear();
        if (!InTwinFamily(kFamilies[i], TwinCode()))
            AddTypeEntry(i, CODE_NOT_USED, Property(PROP_SHORT_NAME, CODE_NOT_USED));
        else if (Code() != CODE_NOT_USED)
            AddTypeEntry(i, Code(), Property(PROP_NEGATIVE_SHORT_NAME, Code()));
        else
            AddTypeEntry(i, CODE_NOT_USED, Property(PROP_NEGATIVE_SHORT_NAME, TwinCode()));
        box.SetCurSel(0);
        box.EnableWindow(false);
        kept_[i] = 0;
    }
}

void CZorCalAffDialog::UpdateModeChecks()
{
    UpdateModeCheck(IDC_PUSH_PULL, MODE_PUSH_PULL, MODE_PUSH_PULL_FIXED, false);
    UpdateModeCheck(IDC_PEAK_HOLD, MODE_PEAK_HOLD, MODE_PEAK_HOLD_FIXED, true);
}

void CZorCalAffDialog::UpdateModeCheck(int checkId, uint32_t chosen, uint32_t fixed, bool tuning)
{
    const uint32_t both = chosen | fixed;
    const uint32_t mode = record_[REC_MODE];
    const uint32_t twinMode = TwinRecordPresent() ? twinRecord_[REC_MODE] : 0;
    const bool twinHasMode = TwinRecordPresent() && (twinCaps_.modes & both) && (twinMode & both);
    bool checked = false;
    bool enabled = false;
    bool tuningEnabled = false;
    if (negativeMode_ || !(caps_.modes & both))
    {
        checked = twinHasMode;
    }
    else if (Code() == CODE_NOT_USED && (!TwinRecordPresent() || (twinCaps_.modes & both)))
    {
        checked = (mode & fixed) != 0;
    }
    else
    {
        const bool isFixed = ((CodeCapabilities() | caps_.modes) & fixed) != 0;
        checked = isFixed || (mode & both) != 0;
        enabled = !isFixed;
        tuningEnabled = caps_.currentLevelStep != 0 && (mode & both) != 0;
    }
    plat::Button& box = Item<plat::Button>(checkId);
    box.SetCheck(checked ? 1 : 0);
    box.EnableWindow(enabled);
    if (tuning)
    {
        Item<plat::Button>(IDC_PEAK_HOLD_TUNING).EnableWindow(tuningEnabled);
        Item<plat::Static>(IDC_PEAK_HOLD_LABEL).EnableWindow(tuningEnabled);
    }
}

void CZorCalAffDialog::UpdateParameterArea()
{
    ComputeParameterBounds();
    const uint32_t code = Code();
    const bool parameterShown = !negativeMode_ && code > 0x181F;
    editable_ = parameterShown;
    Item<plat::Edit>(IDC_PARAMETER).ShowWindow(parameterShown);
    Item<plat::Static>(IDC_PARAMETER_LABEL).ShowWindow(parameterShown);
    if (negativeMode_)
    {
        ShowInversion(false, 0);
        SetDlgItemText(IDC_NOTE, LoadTextW(Property(PROP_NEGATIVE_NOTE, TwinCode())));
    }
    else
    {
        if (parameterShown)
        {
            const uint32_t label = code > 0x281F ? IDS_PULSES_PER_CYCLE : IDS_PWM_FREQUENCY;
            SetDlgItemText(IDC_PARAMETER_LABEL,
                           LoadTextW(label) + plat::FormatW(L" (%u - %u)", minimum_, maximum_));
        }
        const bool inversion = code != CODE_NOT_USED && (CodeCapabilities() & CAP_INVERSION);
        ShowInversion(inversion, code == CODE_ON_OFF_FIXED ? IDS_OUTPUT_TO_GROUND : IDS_OUTPUT_INVERTED);
        SetDlgItemText(IDC_NOTE, LoadTextW(Property(PROP_NOTE, code)));
    }
    UpdateData(false);
}

void CZorCalAffDialog::ShowInversion(bool shown, uint32_t textId)
{
    plat::Button& box = Item<plat::Button>(IDC_INVERSION);
    box.ShowWindow(shown);
    if (!shown)
        return;
    box.SetWindowText(LoadTextW(textId));
    box.SetCheck((record_[REC_MODE] & MODE_INVERTED) ? 1 : 0);
}
