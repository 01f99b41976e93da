#include "Framework/Strategy/VariableList.h"

#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Text.h"

namespace
{

constexpr std::array<const char*, USER_LIST_COUNT> kUserListNames{
    "VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL",
    "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC"};

} // namespace

UserLists ReadUserLists(CModuleInstance& inst, size_t count)
{
    UserLists lists{};
    for (size_t k = 0; k < count && k < lists.size(); ++k)
    {
        int32_t mask = 0;
        ReadUserValue(inst, kUserListNames[k], mask);
        lists[k] = static_cast<uint32_t>(mask);
    }
    return lists;
}

VariableRule StandardRule(const UserLists& lists, bool fullRights)
{
    VariableRule rule;
    rule.offered = lists[LST_SEL];
    rule.protectedClasses = lists[LST_SXC] | lists[LST_SYC] | lists[LST_PIL] | lists[LST_PID];
    rule.fullRights = fullRights;
    return rule;
}

VariableRule WideRule(const UserLists& lists, bool fullRights)
{
    VariableRule rule = StandardRule(lists, fullRights);
    rule.offered |= lists[LST_RME] | lists[LST_RXC] | lists[LST_RYC];
    rule.protectedClasses |= lists[LST_RXC] | lists[LST_RYC];
    return rule;
}

CVariableList::CVariableList(CModuleInstance& inst, const VariableRule& rule, uint32_t emptyTextId)
    : inst_(inst), rule_(rule), emptyTextId_(emptyTextId)
{
}

void CVariableList::Collect()
{
    candidates_.clear();
    std::vector<std::string> names;
    GetNameList(inst_, names);
    for (const std::string& name : names)
        if (IsCandidate(name))
            candidates_.push_back(name);
}

bool CVariableList::IsCandidate(const std::string& name)
{
    // A malformed name list may hold empty pieces; they name nothing.
    if (name.empty())
        return false;
    int32_t kind = -1;
    if (!GetVariableKind(inst_, name, kind) || kind != 0)
        return false;
    int32_t attribute = 0;
    if (!GetVarAttr12(inst_, name, attribute) || attribute == 0)
        return false;
    attribute = 0;
    if (!GetVarAttr10(inst_, name, attribute) || attribute == 0)
        return false;
    int32_t mask = 0;
    if (!GetCategoryMask(inst_, name, mask))
        return false;
    const uint32_t classes = static_cast<uint32_t>(mask);
    if ((classes & rule_.offered) == 0)
        return false;
    return rule_.fullRights || (classes & rule_.protectedClasses) == 0;
}

bool CVariableList::IsLocked(const std::string& name)
{
    if (rule_.fullRights || name.empty())
        return false;
    int32_t attribute = 0;
    if (!GetVarAttr12(inst_, name, attribute) || attribute == 0)
        return false;
    int32_t mask = 0;
    return !GetCategoryMask(inst_, name, mask) || (static_cast<uint32_t>(mask) & rule_.protectedClasses) != 0;
}

std::wstring CVariableList::EmptyText() const
{
    return LoadTextW(emptyTextId_);
}

std::wstring CVariableList::Title(const std::string& name)
{
    std::string text;
    if (GetVariableText(inst_, name, text))
        return plat::AnsiToWide(text);
    return EmptyText();
}

std::string CVariableList::NameAt(int entry) const
{
    if (entry < 1 || static_cast<size_t>(entry) > candidates_.size())
        return {};
    return candidates_[static_cast<size_t>(entry) - 1];
}

int CVariableList::Fill(plat::ComboBox& combo, int32_t currentId, bool& locked)
{
    combo.ResetContent();
    std::string current;
    if (currentId != -1)
        GetVariableNameById(inst_, currentId, current);
    locked = IsLocked(current);
    if (locked)
    {
        combo.AddString(Title(current));
        combo.SetCurSel(0);
        return 0;
    }
    combo.AddString(EmptyText());
    int selected = 0;
    for (size_t i = 0; i < candidates_.size(); ++i)
    {
        combo.AddString(Title(candidates_[i]));
        if (!current.empty() && candidates_[i] == current)
            selected = static_cast<int>(i) + 1;
    }
    combo.SetCurSel(selected);
    return selected;
}
