#include "TypeDialog.h"

#include "SrnControls.h"
#include "SrnInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Tables/SensorTables.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Button.h"
#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/Static.h"

CZorCalSrnDialog::CZorCalSrnDialog(plat::Window* parent, CSrnInstance& instance, std::wstring caption,
                                   size_t sensorIndex)
    : plat::Dialog(IDD_TYPE, parent), instance_(instance), caption_(std::move(caption)),
      header_(instance.HeaderAt(sensorIndex)), table_(instance.ConfigTableAt(sensorIndex))
{
    if (table_.size() <= SENSOR_CONFIGURATION)
        return;
    uint16_t& config = table_[SENSOR_CONFIGURATION];
    config &= AllowedConfigs(header_);
    if (config & SENSOR_CONFIGS)
        return;
    if (Allows(SENSOR_CFG_INDUCTIVE))
        config = SENSOR_CFG_INDUCTIVE;
    else if (Allows(SENSOR_CFG_HALL))
        config = SENSOR_CFG_HALL;
}

bool CZorCalSrnDialog::Allows(uint16_t config) const
{
    return (AllowedConfigs(header_) & config) != 0;
}

bool CZorCalSrnDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    picture_.link.clear();
    picture_.Attach(Item<plat::Static>(IDC_TYPE_PICTURE));
    picture_.FitToPicture();
    SetDlgItemText(IDC_TYPE_WARNING, LoadTextW(IDS_TYPE_WARNING));
    SetDlgItemText(IDC_TYPE_TUNING, LoadTextW(SensorIdOf(header_) == RPM_SENSOR_ID ? IDS_TYPE_TDC_CONSEQUENCE
                                                                                   : IDS_TYPE_CONSEQUENCE));
    Item<plat::Button>(IDC_TYPE_INDUCTIVE).EnableWindow(Allows(SENSOR_CFG_INDUCTIVE));
    Item<plat::Button>(IDC_TYPE_HALL).EnableWindow(Allows(SENSOR_CFG_HALL));
    const uint16_t config = table_.size() > SENSOR_CONFIGURATION ? table_[SENSOR_CONFIGURATION] : 0;
    if (config & SENSOR_CFG_INDUCTIVE)
        CheckDlgButton(IDC_TYPE_INDUCTIVE, plat::BST_CHECKED);
    else if (config & SENSOR_CFG_HALL)
        CheckDlgButton(IDC_TYPE_HALL, plat::BST_CHECKED);
    return true;
}

void CZorCalSrnDialog::OnOK()
{
    EndDialog(plat::IDOK);
    if (table_.size() > SENSOR_CONFIGURATION)
        table_[SENSOR_CONFIGURATION] = IsDlgButtonChecked(IDC_TYPE_INDUCTIVE) == plat::BST_CHECKED
                                           ? SENSOR_CFG_INDUCTIVE
                                           : SENSOR_CFG_HALL;
    instance_.WriteTypeTable(table_);
}

bool CZorCalSrnDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    const HelpRange ranges[] = {{IDC_TYPE_INDUCTIVE, IDC_TYPE_HALL, IDS_HELP_TYPE}};
    return ShowHelpPopup(this, ranges, info.controlId, info.mousePos.x, info.mousePos.y);
}
