#include "CalIniDialog.h"

#include "PilInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Dialogs/ScrollRepaint.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/ListView.h"
#include "plat/Notifications.h"

#include <climits>
#include <utility>

using namespace vyrpil;

namespace vyrpil
{

std::vector<ReinitRow> MemorisedModules(const CPilInstance& instance)
{
    std::vector<ReinitRow> rows;
    for (size_t m = 0; m < instance.ModuleCount(); ++m)
        if (RecordWord(instance.RecordOf(m), REC_CONFIGURATION) & INIT_MEMORISED)
            rows.push_back({m, EditedRecord(instance.RecordOf(m))});
    return rows;
}

} // namespace vyrpil

namespace
{

constexpr HelpRange kHelp[] = {
    {plat::IDOK, plat::IDOK, IDS_REINIT_HELP_OK},
    {IDC_REINIT_LIST, IDC_REINIT_LIST, IDS_REINIT_HELP_LIST},
    {IDC_REINIT_YES_ALL_OK, IDC_REINIT_YES_ALL_OK, IDS_REINIT_HELP_YES_ALL_OK},
    {IDC_REINIT_NO_ALL_OK, IDC_REINIT_NO_ALL_OK, IDS_REINIT_HELP_NO_ALL_OK},
    {IDC_REINIT_YES_ALL, IDC_REINIT_YES_ALL, IDS_REINIT_HELP_YES_ALL},
    {IDC_REINIT_NO_ALL, IDC_REINIT_NO_ALL, IDS_REINIT_HELP_NO_ALL},
    {IDC_REINIT_YES_SELECTED, IDC_REINIT_YES_SELECTED, IDS_REINIT_HELP_YES_SELECTED},
    {IDC_REINIT_NO_SELECTED, IDC_REINIT_NO_SELECTED, IDS_REINIT_HELP_NO_SELECTED},
    {IDC_REINIT_TOGGLE, IDC_REINIT_TOGGLE, IDS_REINIT_HELP_TOGGLE},
    {INT_MIN, INT_MAX, IDS_REINIT_HELP_DIALOG},
};

const DemandButton kButtons[] = {
    {IDC_REINIT_YES_ALL, Demand::Set, false, false},     {IDC_REINIT_NO_ALL, Demand::Clear, false, false},
    {IDC_REINIT_YES_SELECTED, Demand::Set, true, false}, {IDC_REINIT_NO_SELECTED, Demand::Clear, true, false},
    {IDC_REINIT_TOGGLE, Demand::Toggle, true, false},    {IDC_REINIT_YES_ALL_OK, Demand::Set, false, true},
    {IDC_REINIT_NO_ALL_OK, Demand::Clear, false, true},
};

bool Demanded(const ReinitRow& row)
{
    return RecordWord(row.record, REC_CONFIGURATION) & INIT_FORCE_MEMORISED;
}

} // namespace

CZorCalIniDialog::CZorCalIniDialog(plat::Window* parent, CPilInstance& instance, std::wstring caption,
                                   int32_t module)
    : plat::Dialog(IDD_REINITIALISATION, parent), instance_(instance), caption_(std::move(caption)),
      rows_(MemorisedModules(instance))
{
    for (size_t r = 0; r < rows_.size(); ++r)
        if (module >= 0 && rows_[r].module == static_cast<size_t>(module))
            preselected_ = static_cast<int>(r);
    Map(plat::NM_DBLCLK, IDC_REINIT_LIST, [this](plat::Notification& n) { return OnDoubleClick(n); });
    Map(plat::LVN_ENDSCROLL, IDC_REINIT_LIST, &CZorCalIniDialog::OnEndScroll);
    for (const DemandButton& button : kButtons)
        Map(plat::BN_CLICKED, button.id,
            [this, button](plat::Notification&) -> intptr_t
            {
                OnDemandButton(button);
                return 0;
            });
}

plat::ListView& CZorCalIniDialog::List()
{
    return Item<plat::ListView>(IDC_REINIT_LIST);
}

bool CZorCalIniDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    if (rows_.empty())
    {
        EndDialog(plat::IDCANCEL);
        return false;
    }
    SetWindowText(caption_);
    plat::ListView& list = List();
    list.SetExtendedStyle(plat::LVS_EX_GRIDLINES | plat::LVS_EX_FULLROWSELECT |
                          plat::LVS_EX_ONECLICKACTIVATE);
    list.InsertColumn(0, LoadTextW(IDS_REINIT_STATE_COLUMN), plat::LVCFMT_LEFT, 80);
    list.InsertColumn(1, LoadTextW(IDS_REINIT_NAME_COLUMN), plat::LVCFMT_LEFT, 1000);
    for (size_t r = 0; r < rows_.size(); ++r)
    {
        const int row = static_cast<int>(r);
        std::wstring name;
        GetVariableTextEx(instance_, instance_.GetVariableName(rows_[r].module), name);
        list.InsertItem(row, L"");
        list.SetItemText(row, 1, name);
        ShowDemand(row);
    }
    if (preselected_ != -1)
    {
        const uint32_t both = plat::LVIS_SELECTED | plat::LVIS_FOCUSED;
        list.SetItemState(preselected_, both, both);
    }
    list.SetFocus();
    return false;
}

void CZorCalIniDialog::ShowDemand(int row)
{
    const bool demanded = Demanded(rows_[static_cast<size_t>(row)]);
    List().SetItemText(row, 0, demanded ? LoadTextW(IDS_REINIT_EXECUTE) : std::wstring());
}

void CZorCalIniDialog::Change(int row, Demand demand)
{
    if (row < 0 || static_cast<size_t>(row) >= rows_.size())
        return;
    uint16_t& w = rows_[static_cast<size_t>(row)].record[REC_CONFIGURATION];
    const auto before = w;
    if (demand == Demand::Set)
        w |= INIT_FORCE_MEMORISED;
    else if (demand == Demand::Clear)
        w &= static_cast<uint16_t>(~INIT_FORCE_MEMORISED);
    else
        w ^= INIT_FORCE_MEMORISED;
    if (w != before)
        ShowDemand(row);
}

void CZorCalIniDialog::ChangeAll(Demand demand)
{
    for (size_t r = 0; r < rows_.size(); ++r)
        Change(static_cast<int>(r), demand);
}

void CZorCalIniDialog::ChangeSelected(Demand demand)
{
    plat::ListView& list = List();
    for (int row = list.GetNextSelected(-1); row != -1; row = list.GetNextSelected(row))
        Change(row, demand);
}

void CZorCalIniDialog::OnDemandButton(const DemandButton& button)
{
    if (button.selectedOnly)
        ChangeSelected(button.demand);
    else
        ChangeAll(button.demand);
    if (button.thenOk)
        OnOK();
    else
        List().SetFocus();
}

intptr_t CZorCalIniDialog::OnDoubleClick(plat::Notification& n)
{
    (void)n;
    plat::ListView& list = List();
    Change(list.HitTest(list.ScreenToClient(plat::GetMessagePos())), Demand::Toggle);
    return 0;
}

void CZorCalIniDialog::OnEndScroll()
{
    RepaintAfterScroll(instance_, List());
}

bool CZorCalIniDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, kHelp, info.controlId, info.mousePos.x, info.mousePos.y);
}
