#include "Framework/Dialogs/CalMapDialogBase.h"

#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Notifications.h"
#include "plat/Text.h"

#include <utility>

CZorCalMapDialogBase::CZorCalMapDialogBase(plat::Window* parent, CModuleInstance& instance,
                                           std::wstring caption, const ScaleInputForm& form,
                                           const ScaleInputRule& rule)
    : plat::Dialog(form.templateId, parent), instance_(instance), caption_(std::move(caption)), form_(form),
      rule_(rule)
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

std::wstring CZorCalMapDialogBase::NoDataText() const
{
    return LoadTextW(form_.noDataText);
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

void CZorCalMapDialogBase::StoreInputId(std::vector<uint16_t>& table, size_t low, size_t high, int32_t id)
{
    if (low >= table.size() || high >= table.size())
        return;
    const uint32_t bits = static_cast<uint32_t>(id);
    table[low] = id == -1 ? 0 : static_cast<uint16_t>(bits & 0xFFFF);
    table[high] = id == -1 ? 0xFFFF : static_cast<uint16_t>(bits >> 16);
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

void CZorCalMapDialogBase::CollectScaleCandidates()
{
    candidates_.clear();
    std::vector<std::string> names;
    GetNameList(instance_, names);
    for (const std::string& name : names)
        if (IsCandidate(name))
            candidates_.push_back(name);
}

bool CZorCalMapDialogBase::IsCandidate(const std::string& name)
{
    // A malformed name list may hold empty pieces; they name nothing.
    if (name.empty())
        return false;
    int32_t kind = -1;
    if (!GetVariableKind(instance_, name, kind) || kind != 0)
        return false;
    int32_t attribute = 0;
    if (!GetVarAttr12(instance_, name, attribute) || attribute == 0)
        return false;
    attribute = 0;
    if (!GetVarAttr10(instance_, name, attribute) || attribute == 0)
        return false;
    int32_t mask = 0;
    if (!GetCategoryMask(instance_, name, mask))
        return false;
    const uint32_t classes = static_cast<uint32_t>(mask);
    if ((classes & rule_.offered) == 0)
        return false;
    return rule_.fullRights || (classes & rule_.protectedClasses) == 0;
}

bool CZorCalMapDialogBase::IsLocked(const std::string& name)
{
    if (!rule_.locksProtected || rule_.fullRights || name.empty())
        return false;
    int32_t attribute = 0;
    if (!GetVarAttr12(instance_, name, attribute) || attribute == 0)
        return false;
    int32_t mask = 0;
    return !GetCategoryMask(instance_, name, mask) ||
           (static_cast<uint32_t>(mask) & rule_.protectedClasses) != 0;
}

std::wstring CZorCalMapDialogBase::InputTitle(const std::string& name)
{
    std::string text;
    if (GetVariableText(instance_, name, text))
        return plat::AnsiToWide(text);
    return NoDataText();
}

int CZorCalMapDialogBase::FillInputCombo(int comboId, ScaleInput& input)
{
    plat::ComboBox& combo = Item<plat::ComboBox>(comboId);
    combo.ResetContent();
    const std::string current = input.id == -1 ? std::string() : input.name;
    input.locked = IsLocked(current);
    if (input.locked)
    {
        combo.AddString(InputTitle(current));
        combo.SetCurSel(0);
        return 0;
    }
    combo.AddString(NoDataText());
    int selected = 0;
    for (size_t i = 0; i < candidates_.size(); ++i)
    {
        combo.AddString(InputTitle(candidates_[i]));
        if (!current.empty() && candidates_[i] == current)
            selected = static_cast<int>(i) + 1;
    }
    combo.SetCurSel(selected);
    return selected;
}

void CZorCalMapDialogBase::TakeChoice(int comboId, ScaleInput& input)
{
    const int selected = Item<plat::ComboBox>(comboId).GetCurSel();
    input.kept = selected;
    if (input.locked || selected < 0 || static_cast<size_t>(selected) > candidates_.size())
        return;
    if (selected == 0)
    {
        input.name = LoadTextA(form_.noDataText);
        input.id = -1;
        return;
    }
    input.name = candidates_[static_cast<size_t>(selected) - 1];
    input.id = -1;
    int32_t id = -1;
    if (HasVariable(instance_, input.name) && GetVariableId(instance_, input.name, id))
        input.id = id;
}

void CZorCalMapDialogBase::RestoreChoice(int comboId, const ScaleInput& input)
{
    Item<plat::ComboBox>(comboId).SetCurSel(input.kept);
}
