#include "GeaInterventionPages.h"

#include "GeaControls.h"
#include "GeaInstance.h"
#include "GeaSettingDialog.h"
#include "StringIds.h"

#include "Framework/Tables/GearboxTable.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Button.h"
#include "plat/Notifications.h"

namespace
{

// A box offered or not; an offered one shows its bit of word 14.
void ShowBox(plat::Button& box, bool offered, const std::vector<uint16_t>& table, uint16_t bit)
{
    box.EnableWindow(offered);
    box.SetCheck(offered && (table[GEA_SWITCH] & bit) ? plat::BST_CHECKED : plat::BST_UNCHECKED);
}

// Word 14 takes the box's state in its bit.
void TakeBox(const plat::Button& box, std::vector<uint16_t>& table, uint16_t bit)
{
    if (box.GetCheck() == plat::BST_CHECKED)
        table[GEA_SWITCH] |= bit;
    else
        table[GEA_SWITCH] &= static_cast<uint16_t>(~bit);
}

} // namespace

CGeaUpshiftPage::CGeaUpshiftPage(CGeaSettingDialog& owner)
    : plat::PropertyPage(IDD_UPSHIFT), instance_(owner.Instance()), table_(owner.EditedTable())
{
    Map(plat::BN_CLICKED, IDC_UPSHIFT_IGNITION_CUT, &CGeaUpshiftPage::OnIgnitionCut);
    Map(plat::BN_CLICKED, IDC_UPSHIFT_IGNITION_MODIFICATION, &CGeaUpshiftPage::OnIgnitionModification);
}

bool CGeaUpshiftPage::OnInitDialog()
{
    plat::PropertyPage::OnInitDialog();
    SetDlgItemText(IDC_UPSHIFT_HELP, LoadTextW(IDS_UPSHIFT_HELP));
    ShowBox(Item<plat::Button>(IDC_UPSHIFT_IGNITION_CUT), instance_.gearOptions & GEA_UPSHIFT_IGNITION_CUT,
            table_, GEA_UPSHIFT_IGNITION_CUT);
    ShowBox(Item<plat::Button>(IDC_UPSHIFT_IGNITION_MODIFICATION),
            instance_.gearOptions & GEA_UPSHIFT_IGNITION_MODIFICATION, table_,
            GEA_UPSHIFT_IGNITION_MODIFICATION);
    return true;
}

void CGeaUpshiftPage::OnIgnitionCut()
{
    TakeBox(Item<plat::Button>(IDC_UPSHIFT_IGNITION_CUT), table_, GEA_UPSHIFT_IGNITION_CUT);
}

void CGeaUpshiftPage::OnIgnitionModification()
{
    TakeBox(Item<plat::Button>(IDC_UPSHIFT_IGNITION_MODIFICATION), table_, GEA_UPSHIFT_IGNITION_MODIFICATION);
}

CGeaDownshiftPage::CGeaDownshiftPage(CGeaSettingDialog& owner)
    : plat::PropertyPage(IDD_DOWNSHIFT), owner_(owner), instance_(owner.Instance()),
      table_(owner.EditedTable())
{
    Map(plat::BN_CLICKED, IDC_DOWNSHIFT_THROTTLE_MODIFICATION, &CGeaDownshiftPage::OnThrottleModification);
    Map(plat::BN_CLICKED, IDC_DOWNSHIFT_IGNITION_CUT, &CGeaDownshiftPage::OnIgnitionCut);
}

bool CGeaDownshiftPage::OnInitDialog()
{
    plat::PropertyPage::OnInitDialog();
    SetDlgItemText(IDC_DOWNSHIFT_HELP, LoadTextW(IDS_DOWNSHIFT_HELP));
    RefreshBoxes();
    return true;
}

void CGeaDownshiftPage::OnSetActive()
{
    plat::PropertyPage::OnSetActive();
    if (owner_.SheetReady())
        RefreshBoxes();
}

void CGeaDownshiftPage::RefreshBoxes()
{
    const bool analog = (table_[GEA_SWITCH] & GEA_ANALOG_SWITCH) != 0;
    ShowBox(Item<plat::Button>(IDC_DOWNSHIFT_THROTTLE_MODIFICATION),
            analog && instance_.motorisedThrottle &&
                (instance_.gearOptions & GEA_DOWNSHIFT_THROTTLE_MODIFICATION),
            table_, GEA_DOWNSHIFT_THROTTLE_MODIFICATION);
    ShowBox(Item<plat::Button>(IDC_DOWNSHIFT_IGNITION_CUT),
            analog && (instance_.gearOptions & GEA_DOWNSHIFT_IGNITION_CUT), table_,
            GEA_DOWNSHIFT_IGNITION_CUT);
}

void CGeaDownshiftPage::OnThrottleModification()
{
    TakeBox(Item<plat::Button>(IDC_DOWNSHIFT_THROTTLE_MODIFICATION), table_,
            GEA_DOWNSHIFT_THROTTLE_MODIFICATION);
}

void CGeaDownshiftPage::OnIgnitionCut()
{
    TakeBox(Item<plat::Button>(IDC_DOWNSHIFT_IGNITION_CUT), table_, GEA_DOWNSHIFT_IGNITION_CUT);
}
