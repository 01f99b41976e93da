#include "Framework/Can/CanBusTypeDialog.h"

#include "Framework/Can/CanInstance.h"
#include "Framework/Can/CanTables.h"
#include "Framework/Can/CanTexts.h"
#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Protocol/MessageCaption.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/MainWindow.h"
#include "plat/MessageBox.h"
#include "plat/Notifications.h"

#include <algorithm>

namespace
{

// With no directory and no reception frame the bus-type word is word 4.
constexpr size_t OPEN_TYPE_WORD = 4;

} // namespace

CZorPosCanDialog::CZorPosCanDialog(plat::Window* parent, CCanInstance& instance, std::wstring caption,
                                   const std::vector<uint16_t>& busHeader, const std::vector<uint16_t>& table)
    : plat::Dialog(instance.Profile().busTypeTemplate, parent), instance_(instance),
      caption_(std::move(caption)), busHeader_(busHeader), table_(table)
{
    Map(plat::CBN_CLOSEUP, IDC_CAN_TYPE,
        [this](plat::Notification&) -> intptr_t
        {
            Item<plat::ComboBox>(IDC_CAN_TYPE).SetCurSel(selectedEntry_);
            return 0;
        });
    Map(plat::CBN_SELENDOK, IDC_CAN_TYPE,
        [this](plat::Notification&) -> intptr_t
        {
            const int entry = Item<plat::ComboBox>(IDC_CAN_TYPE).GetCurSel();
            if (entry >= 0 && static_cast<size_t>(entry) < entryTypes_.size())
                selectedEntry_ = entry;
            return 0;
        });
    if (instance.checkResult != CHECK_OK)
        table_ = EmptyConfiguration(BusHeaderWordOf(busHeader_, BUS_MASK_TYPE));
    const auto& special = instance.Profile().specialTypes;
    const bool open = table_.size() > OPEN_TYPE_WORD && table_[1] == 0 && table_[3] == 0;
    typeChangeable_ = open && (table_[OPEN_TYPE_WORD] == 0 ||
                               std::any_of(special.begin(), special.end(),
                                           [this](const CanBusType& type)
                                           { return type.value == table_[OPEN_TYPE_WORD]; }));
    typeWordIndex_ = OPEN_TYPE_WORD;
}

bool CZorPosCanDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    SetDlgItemText(IDC_CAN_TYPE_NOTE,
                   LoadTextW(typeChangeable_ ? IDS_CAN_OPEN_CHOICE : IDS_CAN_CLOSED_CHOICE));
    FillBusTypeCombo();
    if (instance_.checkResult != CHECK_OK)
        plat::ShowMessageBox(plat::MainWindow(), caption_ + L"\n" + LoadTextW(IDS_CAN_CANCELLED),
                             MessageBoxCaption(), plat::MB_OK | plat::MB_ICONWARNING);
    return true;
}

void CZorPosCanDialog::FillBusTypeCombo()
{
    plat::ComboBox& combo = Item<plat::ComboBox>(IDC_CAN_TYPE);
    combo.ResetContent();
    entryTypes_.clear();
    selectedEntry_ = 0;
    if (!typeChangeable_)
    {
        combo.AddString(L"");
        entryTypes_.push_back(-1);
        combo.EnableWindow(false);
        combo.SetCurSel(0);
        return;
    }
    combo.AddString(LoadTextW(IDS_CAN_NOT_ACTIVATED));
    entryTypes_.push_back(0);
    const uint16_t capability = BusHeaderWordOf(busHeader_, BUS_CAPABILITY);
    for (const CanBusType& type : instance_.Profile().specialTypes)
    {
        if ((type.value & capability) == 0)
            continue;
        combo.AddString(LoadTextW(type.textId));
        entryTypes_.push_back(type.value);
    }
    const auto found = std::find(entryTypes_.begin(), entryTypes_.end(), table_[typeWordIndex_]);
    if (found != entryTypes_.end())
        selectedEntry_ = static_cast<int>(found - entryTypes_.begin());
    combo.SetCurSel(selectedEntry_);
}

void CZorPosCanDialog::OnOK()
{
    if (typeChangeable_ && static_cast<size_t>(selectedEntry_) < entryTypes_.size())
        table_[typeWordIndex_] = static_cast<uint16_t>(entryTypes_[static_cast<size_t>(selectedEntry_)]);
    instance_.WriteEditedTable(table_);
    EndDialog(plat::IDOK);
}

bool CZorPosCanDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    const uint32_t text = typeChangeable_ ? IDS_CAN_HELP_OPEN_CHOICE : IDS_CAN_HELP_CLOSED_CHOICE;
    const HelpRange ranges[] = {{IDC_CAN_TYPE_GROUP, IDC_CAN_TYPE_GROUP, text},
                                {IDC_CAN_TYPE, IDC_CAN_TYPE, text},
                                {IDC_CAN_TYPE_LABEL, IDC_CAN_TYPE_LABEL, text}};
    return ShowHelpPopup(this, ranges, info.controlId, info.mousePos.x, info.mousePos.y);
}
