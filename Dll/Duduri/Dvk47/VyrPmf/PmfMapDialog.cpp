#include "PmfMapDialog.h"

#include "PmfControls.h"
#include "PmfInstance.h"

#include "Framework/Host/VariableRequests.h"

#include "plat/ComboBox.h"
#include "plat/Notifications.h"
#include "plat/Text.h"

#include <utility>

namespace
{

constexpr uint32_t RAIL_1 = 0x8000;

} // namespace

CPmfMapDialog::CPmfMapDialog(plat::Window* parent, CPmfInstance& instance, std::wstring caption,
                             const std::vector<uint16_t>& table, uint32_t mode)
    : plat::Dialog(IDD_MAP_INPUTS, parent), instance_(instance), caption_(std::move(caption)), copy_(table),
      inputWord_((mode & ~RAIL_1) == 0 ? PMF_DIFFERENTIAL_INPUT : PMF_INTEGRAL_INPUT)
{
    const int rail = (mode & RAIL_1) ? 1 : 0;
    const FixedVariable difference = instance_.PressureDifference(rail);
    candidates_ = {FixedName(difference), FixedName(VAR_RPM)};
    const bool engineSpeed = inputWord_ < copy_.size() && copy_[inputWord_] != 0;
    current_ = instance_.FixedId(engineSpeed ? VAR_RPM : difference);
    Map(plat::CBN_SELENDOK, IDC_MAP_HORIZONTAL, &CPmfMapDialog::OnSelendokHorizontalInput);
    Map(plat::CBN_CLOSEUP, IDC_MAP_HORIZONTAL, &CPmfMapDialog::OnCloseupHorizontalInput);
}

bool CPmfMapDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    std::string currentName;
    GetVariableNameById(instance_, current_, currentName);
    auto& combo = Item<plat::ComboBox>(IDC_MAP_HORIZONTAL);
    std::wstring title;
    int selected = 0;
    for (size_t k = 0; k < candidates_.size(); ++k)
    {
        std::string text;
        if (GetVariableText(instance_, candidates_[k], text))
            title = plat::AnsiToWide(text);
        combo.AddString(title);
        if (candidates_[k] == currentName)
            selected = static_cast<int>(k);
    }
    combo.SetCurSel(selected);
    kept_ = selected;
    return true;
}

void CPmfMapDialog::OnSelendokHorizontalInput()
{
    kept_ = Item<plat::ComboBox>(IDC_MAP_HORIZONTAL).GetCurSel();
    if (kept_ < 0 || static_cast<size_t>(kept_) >= candidates_.size())
        return;
    const std::string& name = candidates_[static_cast<size_t>(kept_)];
    current_ = -1;
    int32_t id = -1;
    if (HasVariable(instance_, name) && GetVariableId(instance_, name, id))
        current_ = id;
}

void CPmfMapDialog::OnCloseupHorizontalInput()
{
    Item<plat::ComboBox>(IDC_MAP_HORIZONTAL).SetCurSel(kept_);
}

void CPmfMapDialog::OnOK()
{
    plat::Dialog::OnOK();
    if (inputWord_ + 1 < copy_.size())
    {
        const bool engineSpeed = current_ != -1 && current_ == instance_.FixedId(VAR_RPM);
        const auto id = static_cast<uint32_t>(current_);
        copy_[inputWord_] = engineSpeed ? static_cast<uint16_t>(id & 0xFFFF) : 0;
        copy_[inputWord_ + 1] = engineSpeed ? static_cast<uint16_t>(id >> 16) : 0xFFFF;
    }
    instance_.WriteEditedTable(copy_);
}
