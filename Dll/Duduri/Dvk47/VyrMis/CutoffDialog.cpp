#include "CutoffDialog.h"

#include "StringIds.h"

#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Notifications.h"

#include <utility>

using namespace vyrmis;

namespace
{

constexpr int32_t kCutoffTypes = 4;

} // namespace

CZorCalCutDialog::CZorCalCutDialog(plat::Window* parent, std::wstring caption, int32_t value)
    : plat::Dialog(IDD_CUTOFF, parent), caption_(std::move(caption)), value_(value & 3)
{
    Map(plat::CBN_SELENDOK, IDC_CUTOFF_TYPE, &CZorCalCutDialog::OnSelEndOk);
    Map(plat::CBN_CLOSEUP, IDC_CUTOFF_TYPE, &CZorCalCutDialog::OnCloseUp);
}

bool CZorCalCutDialog::OnInitDialog()
{
    SetWindowText(caption_);
    SetDlgItemText(IDC_CUTOFF_NOTE, LoadTextW(IDS_CUTOFF_NOTE));
    plat::ComboBox& combo = Item<plat::ComboBox>(IDC_CUTOFF_TYPE);
    combo.ResetContent();
    values_.clear();
    index_ = 0;
    for (int32_t value = 0; value < kCutoffTypes; ++value)
    {
        const int entry = combo.AddString(LoadTextW(IDS_CUTOFF_NONE + static_cast<uint32_t>(value)));
        values_.push_back(value);
        if (value == value_)
            index_ = entry;
    }
    // The stored index is the one shown, so that any other pick changes the value.
    combo.SetCurSel(index_);
    value_ = values_[static_cast<size_t>(index_)];
    return true;
}

void CZorCalCutDialog::OnSelEndOk()
{
    const int current = Item<plat::ComboBox>(IDC_CUTOFF_TYPE).GetCurSel();
    if (current == index_ || current < 0 || static_cast<size_t>(current) >= values_.size())
        return;
    index_ = current;
    value_ = values_[static_cast<size_t>(current)];
}

void CZorCalCutDialog::OnCloseUp()
{
    Item<plat::ComboBox>(IDC_CUTOFF_TYPE).SetCurSel(index_);
}
