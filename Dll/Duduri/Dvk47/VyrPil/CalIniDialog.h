#pragma once

#include "plat/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPilInstance;

namespace plat
{
class ListView;
}

namespace vyrpil
{

// Controls of the reinitialisation dialog (template 1017).
enum CalIniControl : int
{
    IDD_REINITIALISATION = 1017,
    IDC_REINIT_GROUP = 1069,
    IDC_REINIT_LIST = 1071,
    IDC_REINIT_EXECUTE_GROUP = 1073,
    IDC_REINIT_YES_ALL_OK = 1075,
    IDC_REINIT_NO_ALL_OK = 1076,
    IDC_REINIT_SELECT_GROUP = 1074,
    IDC_REINIT_YES_ALL = 1078,
    IDC_REINIT_NO_ALL = 1080,
    IDC_REINIT_YES_SELECTED = 1082,
    IDC_REINIT_NO_SELECTED = 1083,
    IDC_REINIT_TOGGLE = 1084,
};

// One memorised module of the reinitialisation: its number and the working copy of its record.
struct ReinitRow
{
    size_t module;
    std::vector<uint16_t> record;
};

// What a button does to the reinitialisation demand of a row.
enum class Demand
{
    Set,
    Clear,
    Toggle,
};

// A button of the dialog: the demand it gives, to the selected rows or to all, then OK or not
// (the list takes the focus back).
struct DemandButton
{
    int id;
    Demand demand;
    bool selectedOnly;
    bool thenOk;
};

// The memorised modules (INIT_MEMORISED in word 4), in module order, each with its record's
// structure marks set.
std::vector<ReinitRow> MemorisedModules(const CPilInstance& instance);

} // namespace vyrpil

// The one-time reinitialisation demand of every memorised module: one row per module, "Execute"
// where the demand is set; the buttons set, clear or toggle it for all or the selected rows, a
// double click toggles one. OK hands the rows back through Rows().
class CZorCalIniDialog : public plat::Dialog
{
public:
    CZorCalIniDialog(plat::Window* parent, CPilInstance& instance, std::wstring caption, int32_t module);

    const std::vector<vyrpil::ReinitRow>& Rows() const { return rows_; }

protected:
    bool OnInitDialog() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    plat::ListView& List();
    void Change(int row, vyrpil::Demand demand);
    void ChangeAll(vyrpil::Demand demand);
    void ChangeSelected(vyrpil::Demand demand);
    void ShowDemand(int row);
    void OnDemandButton(const vyrpil::DemandButton& button);
    intptr_t OnDoubleClick(plat::Notification& n);
    void OnEndScroll();

    CPilInstance& instance_;
    std::wstring caption_;
    int preselected_ = -1;
    std::vector<vyrpil::ReinitRow> rows_;
};
