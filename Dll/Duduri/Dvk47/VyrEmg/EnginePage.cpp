#include "EnginePage.h"

#include "BanksPage.h"
#include "EmgControls.h"
#include "EmgEditor.h"
#include "PhasesPage.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Tables/EngineTables.h"

#include "plat/Button.h"
#include "plat/ComboBox.h"
#include "plat/Format.h"
#include "plat/Notifications.h"
#include "plat/ParseInt.h"

#include <algorithm>

namespace
{

constexpr int kCounts[] = {1, 2, 3, 4, 5, 6, 8, 10, 12};

int IndexOf(const std::vector<int>& list, int value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::vector<std::wstring> Texts(const std::vector<int>& values)
{
    std::vector<std::wstring> texts;
    for (int v : values)
        texts.push_back(TwoDigits(v));
    return texts;
}

} // namespace

CZorCalMot::CZorCalMot(CZorCalEmgDialog& editor) : CEditorPage(IDD_ENGINE_PAGE, editor)
{
    Map(plat::CBN_SELENDOK, IDC_CYLINDERS, &CZorCalMot::OnCylinders);
    Map(plat::CBN_SELENDOK, IDC_TEETH, &CZorCalMot::OnTeeth);
    Map(plat::CBN_SELENDOK, IDC_OCCURRENCES, &CZorCalMot::OnOccurrences);
    Map(plat::CBN_SELENDCANCEL, IDC_CYLINDERS, &CZorCalMot::OnCancelCylinders);
    Map(plat::CBN_SELENDCANCEL, IDC_TEETH, &CZorCalMot::OnCancelTeeth);
    Map(plat::CBN_SELENDCANCEL, IDC_OCCURRENCES, &CZorCalMot::OnCancelOccurrences);
    Map(
        plat::BN_CLICKED, IDC_ONE_MISSING,
        [this](plat::Notification&) { return SetMarkKind(-1), intptr_t{0}; });
    Map(
        plat::BN_CLICKED, IDC_TWO_MISSING,
        [this](plat::Notification&) { return SetMarkKind(-2), intptr_t{0}; });
    Map(
        plat::BN_CLICKED, IDC_ONE_EXTRA, [this](plat::Notification&) { return SetMarkKind(1), intptr_t{0}; });
    Map(plat::BN_CLICKED, IDC_REGULAR_TEETH,
        [this](plat::Notification&) { return SetMarkKind(0), intptr_t{0}; });
}

void CZorCalMot::Refresh()
{
    const FlywheelTable fly(Tables().Flywheel());
    const uint16_t wheel = fly.Word(FLY_TEETH);
    const int actual = wheel & 0x3F;
    const int nominal = wheel >> 8;
    phaseType_ = fly.MainPhaseType();
    syncRpm_ = fly.Word(FLY_SYNC_LOST_RPM);
    cylinderList_.clear();
    const uint16_t mask = Tables().Caps().CylinderMask();
    for (int bit = 0; bit < 9; ++bit)
        if ((mask >> bit) & 1)
            cylinderList_.push_back(kCounts[bit]);
    teeth_ = std::clamp(actual, 8, 58);
    occurrence_ = (wheel >> 6) & 0x3;
    if (phaseType_ == 0 || phaseType_ >= 3 || teeth_ % (occurrence_ + 1) != 0 || actual == nominal)
        occurrence_ = 0;
    markKind_ = (actual - nominal) / (occurrence_ + 1);
    if (markKind_ < -2 || markKind_ > 1 ||
        (markKind_ == 0 && (phaseType_ == 0 || phaseType_ == 1 || phaseType_ == 3)))
        markKind_ = -2;
    cylinders_ = EngineTable(Tables().Engine()).Cylinders();
    // An ECU that allows no count leaves the table's count for the check to report.
    if (IndexOf(cylinderList_, cylinders_) < 0 && !cylinderList_.empty())
        cylinders_ = cylinderList_.front();
    std::vector<std::wstring> occurrences{TwoDigits(1)};
    if (phaseType_ < 3)
        for (int o = 2; o <= 4; ++o)
            occurrences.push_back(TwoDigits(o));
    FillCombo(*this, IDC_OCCURRENCES, occurrences, occurrence_);
    FillCombo(*this, IDC_CYLINDERS, Texts(cylinderList_), IndexOf(cylinderList_, cylinders_));
    FillDependent();
}

void CZorCalMot::FillDependent()
{
    const bool regularAllowed = phaseType_ != 0 && phaseType_ != 1 && phaseType_ != 3 && occurrence_ == 0;
    Item<plat::Button>(IDC_REGULAR_TEETH).EnableWindow(regularAllowed);
    if (!regularAllowed && markKind_ == 0)
        markKind_ = -2;
    CheckRadioButton(IDC_REGULAR_TEETH, IDC_ONE_EXTRA,
                     markKind_ == -2   ? IDC_TWO_MISSING
                     : markKind_ == -1 ? IDC_ONE_MISSING
                     : markKind_ == 1  ? IDC_ONE_EXTRA
                                       : IDC_REGULAR_TEETH);
    teethList_.clear();
    for (int i = 8; i <= 58; ++i)
        if (i % (occurrence_ + 1) == 0 && (markKind_ != 1 || i >= 3 * (occurrence_ + 1)))
            teethList_.push_back(i);
    int selected = IndexOf(teethList_, teeth_);
    if (selected < 0)
        selected = 0;
    teeth_ = teethList_[static_cast<size_t>(selected)];
    FillCombo(*this, IDC_TEETH, Texts(teethList_), selected);
    SetDlgItemText(IDC_SYNC_RPM, plat::FormatW(L"%u", static_cast<unsigned>(syncRpm_)));
    GetDlgItem(IDC_SYNC_RPM)->EnableWindow(true);
}

void CZorCalMot::OnCylinders()
{
    const int selected = Item<plat::ComboBox>(IDC_CYLINDERS).GetCurSel();
    if (selected >= 0 && selected < static_cast<int>(cylinderList_.size()))
        cylinders_ = cylinderList_[static_cast<size_t>(selected)];
    FillDependent();
}

void CZorCalMot::OnTeeth()
{
    const int selected = Item<plat::ComboBox>(IDC_TEETH).GetCurSel();
    if (selected >= 0 && selected < static_cast<int>(teethList_.size()))
        teeth_ = teethList_[static_cast<size_t>(selected)];
    FillDependent();
}

void CZorCalMot::OnOccurrences()
{
    const int selected = Item<plat::ComboBox>(IDC_OCCURRENCES).GetCurSel();
    if (selected >= 0)
        occurrence_ = selected;
    FillDependent();
}

void CZorCalMot::OnCancelCylinders()
{
    Item<plat::ComboBox>(IDC_CYLINDERS).SetCurSel(IndexOf(cylinderList_, cylinders_));
}

void CZorCalMot::OnCancelTeeth()
{
    Item<plat::ComboBox>(IDC_TEETH).SetCurSel(IndexOf(teethList_, teeth_));
}

void CZorCalMot::OnCancelOccurrences()
{
    Item<plat::ComboBox>(IDC_OCCURRENCES).SetCurSel(occurrence_);
}

void CZorCalMot::SetMarkKind(int kind)
{
    markKind_ = kind;
    FillDependent();
}

bool CZorCalMot::Store()
{
    const std::optional<int32_t> rpm =
        plat::ParseInt(GetDlgItemText(IDC_SYNC_RPM), plat::IntSyntax::DecimalOrHex);
    if (!rpm || *rpm < 0 || *rpm > 65535)
    {
        ShowMachineMessage(editor_.Instance(), IDS_SYNC_RPM_RANGE, MB_ERROR);
        return false;
    }
    syncRpm_ = *rpm;
    vyremg::Words& engine = Tables().Engine();
    vyremg::Words& flywheel = Tables().Flywheel();
    if (WordOf(engine, ENG_CYLINDERS) != cylinders_)
    {
        SetWord(engine, ENG_CYLINDERS, static_cast<uint32_t>(cylinders_));
        editor_.Banks().SetRegularAngles(cylinders_);
        SetWord(engine, ENG_TWO_BANKS, 0);
    }
    const int o = occurrence_ + 1;
    SetWord(flywheel, FLY_TEETH,
            static_cast<uint32_t>(occurrence_ * 64 + teeth_ * 257 - ((markKind_ * o) & 0xFF) * 256));
    SetWord(flywheel, FLY_SYNC_LOST_RPM, static_cast<uint32_t>(syncRpm_));
    SetWord(flywheel, FLY_FIXED, 0xFFFF);
    vyremg::ToothTables teeth;
    if (vyremg::GenerateFlywheelTables(flywheel, engine, teeth))
    {
        Tables().tables[TABLE_TOOTH_INTERVAL] = teeth.interval;
        Tables().tables[TABLE_TOOTH_ANGLE] = teeth.angle;
        Tables().tables[TABLE_TOOTH_POSITION] = teeth.position;
        Tables().tables[TABLE_TOOTH_REFERENCE] = teeth.reference;
    }
    return editor_.Phases().Store();
}
