#include "Framework/Strategy/TableMapDialog.h"

#include "Framework/Strategy/StrategyInstance.h"
#include "Framework/Tables/WordPair.h"

#include "plat/ComboBox.h"

#include <utility>

namespace
{

VariableRule RuleOf(const CStrategyInstance& inst, bool wide)
{
    return wide ? WideRule(inst.userLists, inst.fullRights) : StandardRule(inst.userLists, inst.fullRights);
}

} // namespace

CZorTableMapDialog::CZorTableMapDialog(plat::Window* parent, CStrategyInstance& instance,
                                       std::wstring caption, const TableMapForm& form,
                                       const std::vector<uint16_t>& table)
    : CZorCalMapDialogBase(parent, instance, std::move(caption), form.dialog, RuleOf(instance, form.wide)),
      strategy_(instance), tableForm_(form), copy_(table)
{
    for (size_t k = 0; k < tableForm_.header.size() && k + 1 < copy_.size(); ++k)
        copy_[k + 1] = tableForm_.header[k];
    if (tableForm_.verticalPair)
        SetCurrentInput(vertical_, PairValue(copy_, *tableForm_.verticalPair));
    if (tableForm_.horizontalPair)
        SetCurrentInput(horizontal_, PairValue(copy_, *tableForm_.horizontalPair));
}

bool CZorTableMapDialog::OnInitDialog()
{
    CZorCalMapDialogBase::OnInitDialog();
    if (tableForm_.disabledCombo != 0)
        Item<plat::ComboBox>(tableForm_.disabledCombo).EnableWindow(false);
    return true;
}

void CZorTableMapDialog::OnOK()
{
    plat::Dialog::OnOK();
    if (tableForm_.verticalPair)
        StorePairInput(copy_, *tableForm_.verticalPair, vertical_.id);
    if (tableForm_.horizontalPair)
        StorePairInput(copy_, *tableForm_.horizontalPair, horizontal_.id);
    strategy_.WriteEditedTable(copy_);
}
