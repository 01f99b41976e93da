#include "InputsDialog.h"

#include "InputsKinds.h"
#include "InputsTable.h"
#include "SenInstance.h"
#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Spin.h"
#include "plat/Static.h"
#include "plat/Trackbar.h"

#include <algorithm>

using namespace vyrsen;

namespace
{

std::wstring WithInsert(uint32_t id, const std::wstring& insert)
{
    std::wstring text = LoadTextW(id);
    if (const size_t at = text.find(L"%1"); at != std::wstring::npos)
        text.replace(at, 2, insert);
    return text;
}

} // namespace

void CZorCalSenDialog::ShowStrategy(size_t m)
{
    if (m >= count_)
        return;
    selected_ = static_cast<int>(m);
    if (replacementSelection_ == -1)
    {
        plat::Window& line = Item<plat::Static>(IDC_TITLE_LINE);
        plat::Window& title = Item<plat::Static>(IDC_STRATEGY_TITLE);
        line.ShowWindow(false);
        plat::Rect wide = title.GetRect();
        wide.right = line.GetRect().right;
        title.MoveWindow(wide);
    }
    const std::string& name = m < inst_.measurementNames.size() ? inst_.measurementNames[m] : std::string();
    SetDlgItemText(IDC_STRATEGY_TITLE, WithInsert(IDS_STRATEGY_TITLE, TextOf(name)));

    const uint32_t kind = Flags(m) & FLAG_STRATEGY_KIND;
    uint32_t k = ChannelOf(m) < 0 ? KIND_NOT_CONNECTED : KindOf(m);
    if ((k & KIND_CALCULATION) && !calculation_.Holds(Pair(m, IN_VARIABLE)))
        k = KIND_NOT_CONNECTED;
    int selection = 0;
    bool enabled = false, fixed = false, variables = false;
    const uint16_t parameters = Word(m, IN_PARAMETERS);
    if (!(k & KIND_NOT_CONNECTED) && kind != 0)
    {
        enabled = !(!inst_.fullRights && (k & KIND_CALCULATION) && IsProtectedId(Pair(m, IN_VARIABLE)));
        fixed = true;
        variables = inst_.fullRights != 0;
        if ((parameters & PARAM_REPLACEMENT) && Word(m, IN_REPLACEMENT) == 0)
            selection = 1;
        else if (parameters & PARAM_REPLACEMENT)
        {
            enabled = enabled && inst_.fullRights;
            variables = true;
            const int at = replacement_.IndexOf(Pair(m, IN_REPLACEMENT));
            selection = at < 0 ? 0 : 2 + at;
        }
    }
    if (selection == 0)
    {
        SetWord(m, IN_PARAMETERS, static_cast<uint16_t>(Word(m, IN_PARAMETERS) & ~PARAM_REPLACEMENT));
        SetPair(m, IN_REPLACEMENT, NO_VARIABLE);
    }
    plat::ComboBox& combo = Item<plat::ComboBox>(IDC_REPLACEMENT);
    combo.ResetContent();
    combo.AddString(LoadTextW(IDS_STANDARD_STRATEGY));
    if (fixed)
        combo.AddString(LoadTextW(IDS_FIXED_VALUE_SELECTION));
    for (size_t c = 0; variables && c < replacement_.names.size(); ++c)
        combo.AddString(TextOf(replacement_.names[c]));
    combo.SetCurSel(selection);
    combo.EnableWindow(enabled);
    replacementSelection_ = selection;

    fixedLive_ = false;
    if (selection == 1)
    {
        GetValueRange(inst_, name, fixed_.minimum, fixed_.maximum);
        SetUpSlider(IDC_FIXED_SLIDER, IDC_FIXED_SPIN, IDC_FIXED_VALUE, enabled, fixed_, IN_REPLACEMENT + 1);
        ShowFixed();
        fixedLive_ = true;
    }
    else
    {
        fixed_ = Range{};
        DisableSlider(IDC_FIXED_SLIDER, IDC_FIXED_SPIN, IDC_FIXED_VALUE);
    }
    ShowActivation();
}

// The slider, its spin and its shown value over the word, clamped into the range.
void CZorCalSenDialog::SetUpSlider(int slider, int spin, int value, bool enabled, const Range& range,
                                   size_t word)
{
    const size_t m = SelectedMeasurement();
    const int32_t clamped =
        std::clamp<int32_t>(Word(m, word), range.minimum, std::max(range.minimum, range.maximum));
    SetWord(m, word, static_cast<uint16_t>(clamped));
    plat::Trackbar& bar = Item<plat::Trackbar>(slider);
    bar.EnableWindow(enabled);
    bar.SetRange(range.minimum, range.maximum);
    bar.SetPos(clamped);
    Item<plat::Spin>(spin).EnableWindow(enabled);
    Item<plat::Static>(value).EnableWindow(enabled);
}

void CZorCalSenDialog::DisableSlider(int slider, int spin, int value)
{
    plat::Trackbar& bar = Item<plat::Trackbar>(slider);
    bar.SetRange(0, 0xFFFF);
    bar.SetPos(0);
    bar.EnableWindow(false);
    Item<plat::Spin>(spin).EnableWindow(false);
    SetDlgItemText(value, L"");
    Item<plat::Static>(value).EnableWindow(false);
}

uint32_t CZorCalSenDialog::LimitVariable(size_t m) const
{
    if (activationSelection_ >= 1)
        return Pair(m, IN_ACTIVATION);
    if (Word(m, IN_CHANNEL) == CODE_CALCULATION && (Flags(m) & FLAG_STRATEGY_KIND) != STRATEGY_LAMBDA)
        return Pair(m, IN_VARIABLE);
    return NO_VARIABLE;
}

void CZorCalSenDialog::ShowActivation()
{
    const size_t m = SelectedMeasurement();
    plat::ComboBox& combo = Item<plat::ComboBox>(IDC_ACTIVATION);
    if (activationSelection_ == -1)
    {
        combo.ResetContent();
        combo.AddString(LoadTextW(IDS_STANDARD_TRIGGER));
        for (const std::string& name : activation_.names)
            combo.AddString(TextOf(name));
    }
    activationSelection_ = 0;
    limitsLive_ = false;
    const uint16_t parameters = Word(m, IN_PARAMETERS);
    if (!(parameters & PARAM_REPLACEMENT))
    {
        SetWord(m, IN_PARAMETERS, static_cast<uint16_t>(parameters & ~PARAM_ACTIVATION));
        SetPair(m, IN_ACTIVATION, NO_VARIABLE);
        SetPair(m, IN_BLACK_OUT, 0xFFFF0000);
        combo.SetCurSel(0);
        combo.EnableWindow(false);
        blackOut_ = shortCircuit_ = Range{};
        DisableSlider(IDC_BLACK_OUT_SLIDER, IDC_BLACK_OUT_SPIN, IDC_BLACK_OUT_VALUE);
        DisableSlider(IDC_SHORT_SLIDER, IDC_SHORT_SPIN, IDC_SHORT_VALUE);
        SetDlgItemText(IDC_BLACK_OUT_TITLE, LoadTextW(IDS_BLACK_OUT_TITLE));
        SetDlgItemText(IDC_BLACK_OUT_TEXT, LoadTextW(IDS_BLACK_OUT_CUSTOM));
        SetDlgItemText(IDC_SHORT_TITLE, LoadTextW(IDS_SHORT_TITLE));
        SetDlgItemText(IDC_SHORT_TEXT, LoadTextW(IDS_SHORT_CUSTOM));
        return;
    }
    const uint32_t kind = Flags(m) & FLAG_STRATEGY_KIND;
    bool listEnabled = Item<plat::ComboBox>(IDC_REPLACEMENT).IsWindowEnabled();
    bool limitsEnabled = listEnabled;
    if (parameters & PARAM_ACTIVATION)
    {
        const int at = activation_.IndexOf(Pair(m, IN_ACTIVATION));
        activationSelection_ = at < 0 ? 0 : 1 + at;
    }
    if (activationSelection_ == 0)
    {
        SetWord(m, IN_PARAMETERS, static_cast<uint16_t>(Word(m, IN_PARAMETERS) & ~PARAM_ACTIVATION));
        SetPair(m, IN_ACTIVATION, NO_VARIABLE);
        listEnabled = listEnabled && inst_.fullRights;
        limitsEnabled = limitsEnabled && !(KindOf(m) & KIND_LIMITS_FIXED);
    }
    else if (!inst_.fullRights)
        listEnabled = limitsEnabled = false;

    const uint32_t trigger = LimitVariable(m);
    std::wstring text;
    if (trigger != NO_VARIABLE)
    {
        const std::string name = NameOfId(trigger);
        if (!name.empty())
            GetValueRange(inst_, name, blackOut_.minimum, blackOut_.maximum);
        shortCircuit_ = blackOut_;
        text = name.empty() ? LoadTextW(IDS_NO_DATA) : TextOf(name);
    }
    else
    {
        text = ChannelNameText(ChannelOf(m));
        blackOut_.minimum = shortCircuit_.minimum = 0;
        if (KindOf(m) & KIND_SPEED)
            blackOut_.maximum = shortCircuit_.maximum = 0xFFFF;
        else if (kind == STRATEGY_LAMBDA)
            blackOut_.maximum = 1000, shortCircuit_.maximum = 0xFFFF;
        else
            blackOut_.maximum = shortCircuit_.maximum = 5000;
    }
    combo.SetCurSel(activationSelection_);
    SetUpSlider(IDC_BLACK_OUT_SLIDER, IDC_BLACK_OUT_SPIN, IDC_BLACK_OUT_VALUE, limitsEnabled, blackOut_,
                IN_BLACK_OUT);
    ShowBlackOut();
    SetUpSlider(IDC_SHORT_SLIDER, IDC_SHORT_SPIN, IDC_SHORT_VALUE, limitsEnabled, shortCircuit_,
                IN_SHORT_CIRCUIT);
    ShowShortCircuit();
    if ((kind & STRATEGY_LAMBDA) && trigger == NO_VARIABLE)
    {
        SetDlgItemText(IDC_BLACK_OUT_TITLE, LoadTextW(IDS_LAMBDA_TITLE));
        SetDlgItemText(IDC_BLACK_OUT_TEXT, LoadTextW(IDS_LAMBDA_MOVEMENT));
        SetDlgItemText(IDC_SHORT_TITLE, LoadTextW(IDS_LAMBDA_SHORT_TITLE));
        SetDlgItemText(IDC_SHORT_TEXT, LoadTextW(IDS_LAMBDA_GAP));
    }
    else if (activationSelection_ == 0)
        SetActivationLabels(IDS_INPUT_BLACK_OUT, IDS_INPUT_SHORT, text);
    else
        SetActivationLabels(IDS_TRIGGER_BLACK_OUT, IDS_TRIGGER_SHORT, text);
    limitsLive_ = true;
    combo.EnableWindow(listEnabled);
}

void CZorCalSenDialog::SetActivationLabels(uint32_t blackOutText, uint32_t shortCircuitText,
                                           const std::wstring& input)
{
    SetDlgItemText(IDC_BLACK_OUT_TITLE, LoadTextW(IDS_BLACK_OUT_TITLE));
    SetDlgItemText(IDC_SHORT_TITLE, LoadTextW(IDS_SHORT_TITLE));
    SetDlgItemText(IDC_BLACK_OUT_TEXT, WithInsert(blackOutText, input));
    SetDlgItemText(IDC_SHORT_TEXT, WithInsert(shortCircuitText, input));
}

// A limit as the host formats it for the variable it is read against; the input's own as a
// number, or for a lambda input as the host formats the measurement's offset value.
std::wstring CZorCalSenDialog::LimitText(size_t m, size_t word, bool lambdaForm)
{
    const uint16_t value = Word(m, word);
    std::wstring text;
    const uint32_t variable = LimitVariable(m);
    if (variable != NO_VARIABLE)
    {
        const std::string name = NameOfId(variable);
        if (name.empty() || !FormatValue(inst_, name, 0, 0, value, text))
            text.clear();
        return text;
    }
    const std::string& measurement =
        m < inst_.measurementNames.size() ? inst_.measurementNames[m] : std::string();
    if (lambdaForm && (Flags(m) & FLAG_STRATEGY_KIND) == STRATEGY_LAMBDA)
    {
        if (!FormatValue(inst_, measurement, 0, 0, value + 0x8000, text, true))
            return {};
        text.erase(0, std::min(text.find_first_not_of(L' '), text.size()));
        return text.empty() ? text : text.substr(1);
    }
    return std::to_wstring(value);
}

void CZorCalSenDialog::ShowBlackOut()
{
    const bool shown = Item<plat::Static>(IDC_BLACK_OUT_VALUE).IsWindowEnabled();
    SetDlgItemText(IDC_BLACK_OUT_VALUE, shown ? LimitText(SelectedMeasurement(), IN_BLACK_OUT, true) : L"");
}

void CZorCalSenDialog::ShowShortCircuit()
{
    const bool shown = Item<plat::Static>(IDC_SHORT_VALUE).IsWindowEnabled();
    SetDlgItemText(IDC_SHORT_VALUE, shown ? LimitText(SelectedMeasurement(), IN_SHORT_CIRCUIT, false) : L"");
}

void CZorCalSenDialog::ShowFixed()
{
    const size_t m = SelectedMeasurement();
    std::wstring text;
    if (m < inst_.measurementNames.size())
        FormatValue(inst_, inst_.measurementNames[m], 0, 0, Word(m, IN_REPLACEMENT + 1), text);
    SetDlgItemText(IDC_FIXED_VALUE, text);
}

void CZorCalSenDialog::ShowValue(int slider)
{
    if (slider == IDC_FIXED_SLIDER)
        ShowFixed();
    else if (slider == IDC_BLACK_OUT_SLIDER)
        ShowBlackOut();
    else
        ShowShortCircuit();
}

void CZorCalSenDialog::OnReplacementPicked()
{
    const int s = Item<plat::ComboBox>(IDC_REPLACEMENT).GetCurSel();
    if (s < 0 || s == replacementSelection_ || selected_ < 0)
        return;
    const size_t m = SelectedMeasurement();
    replacementSelection_ = s;
    const auto parameters = Word(m, IN_PARAMETERS);
    if (s == 0)
    {
        SetWord(m, IN_PARAMETERS, static_cast<uint16_t>(parameters & ~PARAM_REPLACEMENT));
        SetPair(m, IN_REPLACEMENT, NO_VARIABLE);
    }
    else if (s == 1)
    {
        // Without the host's starting value the slider's minimum stands for it.
        int32_t start = 0;
        if (m < inst_.measurementNames.size())
            GetVarAttr27(inst_, inst_.measurementNames[m], start);
        SetWord(m, IN_PARAMETERS, static_cast<uint16_t>(parameters | PARAM_REPLACEMENT));
        SetWord(m, IN_REPLACEMENT, 0);
        SetWord(m, IN_REPLACEMENT + 1, static_cast<uint16_t>(start));
    }
    else if (static_cast<size_t>(s - 2) < replacement_.ids.size())
    {
        SetWord(m, IN_PARAMETERS, static_cast<uint16_t>(parameters | PARAM_REPLACEMENT));
        SetPair(m, IN_REPLACEMENT, replacement_.ids[static_cast<size_t>(s - 2)]);
    }
    const std::vector<uint16_t> before = rowStates_;
    Validate();
    if (rowStates_ != before)
        RefillLists();
    ShowStrategy(m);
}

void CZorCalSenDialog::OnActivationPicked()
{
    const int s = Item<plat::ComboBox>(IDC_ACTIVATION).GetCurSel();
    if (s < 0 || s == activationSelection_ || selected_ < 0)
        return;
    const size_t m = SelectedMeasurement();
    const auto parameters = Word(m, IN_PARAMETERS);
    if (s == 0)
        SetWord(m, IN_PARAMETERS, static_cast<uint16_t>(parameters & ~PARAM_ACTIVATION));
    else if (static_cast<size_t>(s - 1) < activation_.ids.size())
    {
        SetWord(m, IN_PARAMETERS, static_cast<uint16_t>(parameters | PARAM_ACTIVATION));
        SetPair(m, IN_ACTIVATION, activation_.ids[static_cast<size_t>(s - 1)]);
    }
    ShowActivation();
}

void CZorCalSenDialog::OnReplacementClosed()
{
    Item<plat::ComboBox>(IDC_REPLACEMENT).SetCurSel(replacementSelection_);
}

void CZorCalSenDialog::OnActivationClosed()
{
    Item<plat::ComboBox>(IDC_ACTIVATION).SetCurSel(activationSelection_);
}

void CZorCalSenDialog::OnSliderDrawn(int slider, size_t word, bool live)
{
    if (!live || selected_ < 0)
        return;
    SetWord(SelectedMeasurement(), word, static_cast<uint16_t>(Item<plat::Trackbar>(slider).GetPos()));
    ShowValue(slider);
}

void CZorCalSenDialog::OnSpin(plat::Notification& n, size_t word, const Range& range)
{
    if (selected_ < 0 || n.delta == 0)
        return;
    const size_t m = SelectedMeasurement();
    const int32_t value = Word(m, word);
    int32_t next = value;
    if (n.delta < 0 && value < range.maximum)
        ++next;
    else if (n.delta > 0 && value > range.minimum)
        --next;
    if (next == value)
        return;
    SetWord(m, word, static_cast<uint16_t>(next));
    const int slider = word == IN_BLACK_OUT       ? IDC_BLACK_OUT_SLIDER
                       : word == IN_SHORT_CIRCUIT ? IDC_SHORT_SLIDER
                                                  : IDC_FIXED_SLIDER;
    ShowValue(slider);
    Item<plat::Trackbar>(slider).SetPos(next);
}
