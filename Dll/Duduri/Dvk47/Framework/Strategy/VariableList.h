#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CModuleInstance;

namespace plat
{
class ComboBox;
}

// The host's user lists of variable classes (VALUSER_LST...), in the order the modules read them.
enum UserList : size_t
{
    LST_SEL,
    LST_SXC,
    LST_SYC,
    LST_PIL,
    LST_PID,
    LST_RME,
    LST_RXC,
    LST_RYC,
    USER_LIST_COUNT,
};
using UserLists = std::array<uint32_t, USER_LIST_COUNT>;

// The first `count` user lists, read quietly (0 when a read fails); the others 0.
UserLists ReadUserLists(CModuleInstance& inst, size_t count);

// Which variables a user may pick: a scalar variable whose classes meet `offered` and, for a
// user without full rights, miss `protectedClasses`. Such a user may not change a current
// variable of a protected class either: it is shown alone.
struct VariableRule
{
    uint32_t offered = 0;
    uint32_t protectedClasses = 0;
    bool fullRights = false;
};

// The selectable list, guarded by the scale-input and pilot lists.
VariableRule StandardRule(const UserLists& lists, bool fullRights);
// The same widened to the other scale-input lists, of which only LST_RME is open to every user.
VariableRule WideRule(const UserLists& lists, bool fullRights);

// The variables a dialog offers, built once when it opens, in the host's order (a name the host
// lists twice is offered twice), and the combos filled from them: entry 0 the empty choice, entry
// i the candidate i - 1, each shown by its title.
class CVariableList
{
public:
    CVariableList(CModuleInstance& inst, const VariableRule& rule, uint32_t emptyTextId);

    void Collect();
    // Fills the combo for the current variable (-1 for none) and answers the selected entry; a
    // locked current variable is the only entry, and gives 0.
    int Fill(plat::ComboBox& combo, int32_t currentId, bool& locked);

    const std::vector<std::string>& Candidates() const { return candidates_; }
    // The candidate an entry stands for; empty for the empty choice or an entry past the end.
    std::string NameAt(int entry) const;
    // The variable's title, or the empty-choice text when the host gives none.
    std::wstring Title(const std::string& name);
    std::wstring EmptyText() const;

private:
    bool IsCandidate(const std::string& name);
    bool IsLocked(const std::string& name);

    CModuleInstance& inst_;
    VariableRule rule_;
    uint32_t emptyTextId_;
    std::vector<std::string> candidates_;
};
