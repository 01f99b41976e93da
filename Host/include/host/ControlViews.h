#pragma once

// For tests: what a dialog's controls show, captured while it is open.

#include <plat/ComboBox.h>
#include <plat/Dialog.h>

#include <string>
#include <vector>

namespace host
{

struct ComboView
{
    std::vector<std::wstring> entries;
    int selected = -1;
    bool enabled = false;
};

// The entries, the selection and the enabled state of the dialog's combo; empty when it has none.
inline ComboView ViewCombo(plat::Dialog& dialog, int id)
{
    ComboView view;
    auto* combo = dialog.Find<plat::ComboBox>(id);
    if (!combo)
        return view;
    for (int i = 0; i < combo->GetCount(); ++i)
        view.entries.push_back(combo->GetLBText(i));
    view.selected = combo->GetCurSel();
    view.enabled = combo->IsWindowEnabled();
    return view;
}

} // namespace host
