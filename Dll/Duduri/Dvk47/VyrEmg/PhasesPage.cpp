#include "PhasesPage.h"

#include "EmgControls.h"
#include "EmgEditor.h"
#include "StringIds.h"
#include "ToothTables.h"

#include "Framework/Tables/EngineTables.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Format.h"
#include "plat/Notifications.h"

#include <algorithm>

namespace
{

constexpr int kCamshaftCombos[4] = {IDC_MAIN_CAMSHAFT, IDC_FIRST_AUX_CAMSHAFT, IDC_FIRST_AUX_CAMSHAFT + 1,
                                    IDC_FIRST_AUX_CAMSHAFT + 2};
constexpr int kMarksCombos[4] = {IDC_MAIN_MARKS, IDC_FIRST_AUX_MARKS, IDC_FIRST_AUX_MARKS + 1,
                                 IDC_FIRST_AUX_MARKS + 2};
constexpr int kToothCombos[4] = {IDC_MAIN_TOOTH, IDC_FIRST_AUX_TOOTH, IDC_FIRST_AUX_TOOTH + 1,
                                 IDC_FIRST_AUX_TOOTH + 2};
// The names of main phase types 1 to 5.
constexpr uint32_t kTypeTexts[6] = {IDS_NO_PHASE,     IDS_TYPE_MARKS_STATE, IDS_TYPE_MARKS_POSITION,
                                    IDS_TYPE_REGULAR, IDS_TYPE_MISSING,     IDS_TYPE_EXTRA};

int IndexOf(const std::vector<int>& list, int value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool Holds(const std::vector<int>& list, int value)
{
    return IndexOf(list, value) >= 0;
}

// The largest marks of main phase types 4 and 5 on the wheel (at most 16).
int MarksBound(int type, int kind, int nominal)
{
    int bound = 16;
    if (kind == -2)
        bound = type == 4 ? 2 * nominal / 5 - 1 : nominal / 5 + 1;
    else if (kind == -1 || kind == 1)
        bound = type == 4 ? nominal / 2 - 1 : nominal / 4 + 1;
    else if (kind == 0)
        bound = type == 4 ? 2 * nominal / 3 - 1 : nominal / 3 + 1;
    return std::min(bound, 16);
}

} // namespace

CZorCalPha::CZorCalPha(CZorCalEmgDialog& editor) : CEditorPage(IDD_PHASES_PAGE, editor)
{
    for (size_t s = 0; s < 4; ++s)
    {
        Map(
            plat::CBN_SELENDOK, kCamshaftCombos[s],
            [this, s](plat::Notification&) { return OnCamshaft(s), intptr_t{0}; });
        Map(
            plat::CBN_SELENDCANCEL, kCamshaftCombos[s],
            [this, s](plat::Notification&)
            { return Restore(kCamshaftCombos[s], slots_[s].camshafts, slots_[s].camshaft), intptr_t{0}; });
        Map(
            plat::CBN_SELENDOK, kMarksCombos[s],
            [this, s](plat::Notification&)
            { return OnValue(kMarksCombos[s], slots_[s].markValues, slots_[s].marks), intptr_t{0}; });
        Map(
            plat::CBN_SELENDCANCEL, kMarksCombos[s],
            [this, s](plat::Notification&)
            { return Restore(kMarksCombos[s], slots_[s].markValues, slots_[s].marks), intptr_t{0}; });
        Map(
            plat::CBN_SELENDOK, kToothCombos[s],
            [this, s](plat::Notification&)
            { return OnValue(kToothCombos[s], slots_[s].teeth, slots_[s].tooth), intptr_t{0}; });
        Map(plat::CBN_SELENDCANCEL, kToothCombos[s],
            [this, s](plat::Notification&)
            { return Restore(kToothCombos[s], slots_[s].teeth, slots_[s].tooth), intptr_t{0}; });
    }
    Map(
        plat::CBN_SELENDOK, IDC_MAIN_TYPE, [this](plat::Notification&) { return OnType(), intptr_t{0}; });
    Map(plat::CBN_SELENDCANCEL, IDC_MAIN_TYPE,
        [this](plat::Notification&) { return Restore(IDC_MAIN_TYPE, typeValues_, mainType_), intptr_t{0}; });
}

void CZorCalPha::Refresh()
{
    const FlywheelTable fly(Tables().Flywheel());
    const vyremg::Capabilities caps = Tables().Caps();
    typeList_.clear();
    camList_.clear();
    for (int t = 1; t <= 5; ++t)
        if ((caps.PhaseTypes() >> (t - 1)) & 1)
            typeList_.push_back(t);
    for (int c = 0; c <= 3; ++c)
        if ((caps.Camshafts() >> c) & 1)
            camList_.push_back(c);
    mainType_ = Holds(typeList_, fly.MainPhaseType()) ? fly.MainPhaseType() : 0;
    for (size_t s = 0; s < 4; ++s)
        slots_[s].camshaft = Holds(camList_, fly.Camshaft(s)) ? fly.Camshaft(s) : -1;
    if (mainType_ != 0 && slots_[0].camshaft != -1)
    {
        for (size_t s = 0; s < 4; ++s)
            slots_[s].marks = fly.Marks(s), slots_[s].tooth = fly.CrankTooth(s);
        for (size_t s = 3; s >= 1; --s)
            if (slots_[s].marks != 0 && UsedByOther(s, slots_[s].camshaft))
                slots_[s].marks = 0;
        for (size_t s = 1; s < 4; ++s)
            if (slots_[s].marks == 0)
                slots_[s].camshaft = -1, slots_[s].tooth = 0;
    }
    else
    {
        mainType_ = 0;
        for (Slot& slot : slots_)
            slot.camshaft = -1, slot.marks = 0, slot.tooth = 0;
    }
    const bool usable = !typeList_.empty() && !camList_.empty();
    for (plat::Window* control : Controls())
        control->EnableWindow(usable);
    if (usable)
        BuildLists();
}

// Whether another phase with marks (or the main phase) uses the camshaft.
bool CZorCalPha::UsedByOther(size_t slot, int camshaft) const
{
    if (slots_[0].camshaft == camshaft)
        return true;
    for (size_t s = 1; s < 4; ++s)
        if (s != slot && slots_[s].marks != 0 && slots_[s].camshaft == camshaft)
            return true;
    return false;
}

void CZorCalPha::BuildLists()
{
    const FlywheelTable fly(Tables().Flywheel());
    const int actual = fly.ActualTeeth();
    FillCamshafts(0);
    typeValues_.clear();
    std::vector<std::wstring> typeTexts;
    const bool phased = slots_[0].camshaft != -1;
    if (!phased)
        mainType_ = 0, typeValues_ = {0};
    else
        typeValues_ = typeList_;
    for (int t : typeValues_)
        typeTexts.push_back(LoadTextW(kTypeTexts[t]));
    if (phased && !Holds(typeValues_, mainType_) && !typeValues_.empty())
        mainType_ = typeValues_.front();
    FillCombo(*this, IDC_MAIN_TYPE, typeTexts, IndexOf(typeValues_, mainType_));
    GetDlgItem(IDC_MAIN_TYPE)->EnableWindow(phased);
    int low = 0, high = 0;
    if (mainType_ == 1 || mainType_ == 2)
        low = 1, high = 16;
    else if (mainType_ == 3)
        low = 2, high = 16;
    else if (mainType_ == 4 || mainType_ == 5)
        low = 3, high = MarksBound(mainType_, fly.MarkKind(), fly.NominalTeeth());
    FillMarks(0, low, high, mainType_ != 0);
    const int lastTooth = mainType_ == 0   ? 0
                          : mainType_ == 1 ? actual / fly.Occurrences() - 1
                                           : 2 * actual - 1;
    FillTeeth(0, lastTooth, mainType_ != 0);
    for (size_t s = 1; s < 4; ++s)
    {
        if (!phased)
            slots_[s].camshaft = -1;
        FillCamshafts(s);
        GetDlgItem(kCamshaftCombos[s])->EnableWindow(phased);
        const bool used = slots_[s].camshaft != -1;
        FillMarks(s, used ? 1 : 0, used ? 16 : 0, used);
        FillTeeth(s, used ? 2 * actual - 1 : 0, used);
    }
}

void CZorCalPha::FillCamshafts(size_t slot)
{
    Slot& s = slots_[slot];
    s.camshafts = {-1};
    std::vector<std::wstring> texts{LoadTextW(IDS_NO_PHASE)};
    for (int c : camList_)
    {
        bool taken = false;
        for (size_t other = 0; other < 4; ++other)
            taken = taken || (other != slot && slots_[other].camshaft == c);
        if (taken)
            continue;
        s.camshafts.push_back(c);
        texts.push_back(LoadTextW(IDS_CAMSHAFT_NAMES + static_cast<uint32_t>(c)));
    }
    if (!Holds(s.camshafts, s.camshaft))
        s.camshaft = -1;
    FillCombo(*this, kCamshaftCombos[slot], texts, IndexOf(s.camshafts, s.camshaft));
}

// An empty range (types 4 and 5 on a wheel too small) leaves the combo empty and disabled and the
// marks as the table holds them, for the check to report.
void CZorCalPha::FillMarks(size_t slot, int low, int high, bool enabled)
{
    Slot& s = slots_[slot];
    s.markValues.clear();
    std::vector<std::wstring> texts;
    for (int m = low; m <= high; ++m)
        s.markValues.push_back(m), texts.push_back(TwoDigits(m));
    if (!s.markValues.empty() && !Holds(s.markValues, s.marks))
        s.marks = s.markValues.front();
    FillCombo(*this, kMarksCombos[slot], texts, IndexOf(s.markValues, s.marks));
    GetDlgItem(kMarksCombos[slot])->EnableWindow(enabled && !s.markValues.empty());
}

void CZorCalPha::FillTeeth(size_t slot, int last, bool enabled)
{
    Slot& s = slots_[slot];
    s.teeth.clear();
    std::vector<std::wstring> texts;
    const std::wstring tcdm = LoadTextW(IDS_TCDM);
    for (int t = 0; t <= last; ++t)
        s.teeth.push_back(t),
            texts.push_back(t == 0 ? tcdm : tcdm + plat::FormatW(L"+%u", static_cast<unsigned>(t)));
    if (!Holds(s.teeth, s.tooth))
        s.tooth = 0;
    FillCombo(*this, kToothCombos[slot], texts, IndexOf(s.teeth, s.tooth));
    GetDlgItem(kToothCombos[slot])->EnableWindow(enabled);
}

void CZorCalPha::OnCamshaft(size_t slot)
{
    OnValue(kCamshaftCombos[slot], slots_[slot].camshafts, slots_[slot].camshaft);
    BuildLists();
}

void CZorCalPha::OnType()
{
    OnValue(IDC_MAIN_TYPE, typeValues_, mainType_);
    BuildLists();
}

void CZorCalPha::OnValue(int comboId, std::vector<int>& values, int& value)
{
    const int selected = Item<plat::ComboBox>(comboId).GetCurSel();
    if (selected >= 0 && selected < static_cast<int>(values.size()))
        value = values[static_cast<size_t>(selected)];
}

void CZorCalPha::Restore(int comboId, const std::vector<int>& values, int value)
{
    Item<plat::ComboBox>(comboId).SetCurSel(IndexOf(values, value));
}

bool CZorCalPha::Store()
{
    vyremg::Words& fly = Tables().Flywheel();
    if (slots_[0].camshaft == -1)
    {
        for (size_t word : {FLY_PHASES, FLY_FIRST_PHASE_INPUT, FLY_FIRST_PHASE_INPUT + 1,
                            FLY_FIRST_PHASE_INPUT + 2, FLY_FIRST_PHASE_INPUT + 3})
            SetWord(fly, word, 0);
        return true;
    }
    uint32_t phases = static_cast<uint32_t>(slots_[0].camshaft * 256 + mainType_);
    for (size_t s = 1; s < 4; ++s)
        if (slots_[s].camshaft != -1)
            phases += static_cast<uint32_t>(slots_[s].camshaft) << (8 + 2 * s);
    SetWord(fly, FLY_PHASES, phases);
    SetWord(fly, FLY_FIRST_PHASE_INPUT, static_cast<uint32_t>(slots_[0].tooth * 256 + slots_[0].marks));
    for (size_t s = 1; s < 4; ++s)
    {
        const Slot& slot = slots_[s];
        SetWord(fly, FLY_FIRST_PHASE_INPUT + s,
                slot.camshaft != -1 ? static_cast<uint32_t>(slot.marks + (slot.tooth & 0xFF) * 256) : 0);
    }
    const FlywheelTable wheel(fly);
    SetWord(fly, FLY_MARK_WORD,
            vyremg::MarkWord(slots_[0].marks, wheel.NominalTeeth(), wheel.ActualTeeth(), mainType_,
                             wheel.Occurrences()));
    return true;
}
