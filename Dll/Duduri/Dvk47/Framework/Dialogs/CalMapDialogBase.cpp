#include "Framework/Dialogs/CalMapDialogBase.h"

#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Notifications.h"

#include <utility>

CZorCalMapDialogBase::CZorCalMapDialogBase(plat::Window* parent, CModuleInstance& instance,
                                           std::wstring caption, const ScaleInputForm& form,
                                           const VariableRule& rule)
    : plat::Dialog(form.templateId, parent), instance_(instance), caption_(std::move(caption)),
      list_(instance, rule, form.noDataText), form_(form)
{
    if (form_.verticalCombo != 0)
    {
        Map(plat::CBN_SELENDOK, form_.verticalCombo, &CZorCalMapDialogBase::OnSelendokVerticalInput);
        Map(plat::CBN_CLOSEUP, form_.verticalCombo, &CZorCalMapDialogBase::OnCloseupVerticalInput);
    }
    if (form_.horizontalCombo != 0)
    {
        Map(plat::CBN_SELENDOK, form_.horizontalCombo, &CZorCalMapDialogBase::OnSelendokHorizontalInput);
        Map(plat::CBN_CLOSEUP, form_.horizontalCombo, &CZorCalMapDialogBase::OnCloseupHorizontalInput);
    }
}

void CZorCalMapDialogBase::SetCurrentInput(ScaleInput& input, uint32_t id)
{
    input.name = LoadTextA(form_.noDataText);
    input.id = -1;
    // An identifier whose low half is 0 names no variable: the host is not asked about it.
    if ((id & 0xFFFF) == 0)
        return;
    std::string name;
    if (GetVariableNameById(instance_, static_cast<int32_t>(id), name))
    {
        input.name = name;
        input.id = static_cast<int32_t>(id);
    }
}

bool CZorCalMapDialogBase::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    CollectScaleCandidates();
    if (form_.verticalCombo != 0)
        vertical_.kept = FillInputCombo(form_.verticalCombo, vertical_);
    if (form_.horizontalCombo != 0)
        horizontal_.kept = FillInputCombo(form_.horizontalCombo, horizontal_);
    return true;
}

int CZorCalMapDialogBase::FillInputCombo(int comboId, ScaleInput& input)
{
    return list_.Fill(Item<plat::ComboBox>(comboId), input.id, input.locked);
}

void CZorCalMapDialogBase::TakeChoice(int comboId, ScaleInput& input)
{
    const int selected = Item<plat::ComboBox>(comboId).GetCurSel();
    input.kept = selected;
    if (input.locked || selected < 0 || static_cast<size_t>(selected) > list_.Candidates().size())
        return;
    if (selected == 0)
    {
        input.name = LoadTextA(form_.noDataText);
        input.id = -1;
        return;
    }
    input.name = list_.NameAt(selected);
    input.id = -1;
    int32_t id = -1;
    if (HasVariable(instance_, input.name) && GetVariableId(instance_, input.name, id))
        input.id = id;
}

void CZorCalMapDialogBase::RestoreChoice(int comboId, const ScaleInput& input)
{
    Item<plat::ComboBox>(comboId).SetCurSel(input.kept);
}
