#include "GeaSettingDialog.h"

#include "GeaControls.h"
#include "GeaHelp.h"
#include "GeaInstance.h"
#include "GeaRepair.h"
#include "GeaTexts.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"
#include "plat/TabControl.h"

#include <utility>

namespace
{

// Offline instances have no machine to record on.
constexpr int32_t FIRST_ONLINE_INDEX = 8;

} // namespace

CGeaSettingDialog::CGeaSettingDialog(plat::Window* parent, CGeaInstance& instance, std::wstring caption,
                                     const std::vector<uint16_t>& table)
    : plat::Dialog(IDD_SETTING, parent), instance_(instance), caption_(std::move(caption)),
      table_(RepairedGearboxTable(instance, table)), sheet_(LoadTextW(IDS_SETTING_CAPTION))
{
    const bool full = instance.fullSheetRights;
    gears_ = std::make_unique<CGeaGearsPage>(*this, full ? FullGearsPage() : RestrictedGearsPage());
    switch_ = std::make_unique<CGeaSwitchPage>(*this, full ? FullSwitchPage() : RestrictedSwitchPage());
    sheet_.AddPage(gears_.get());
    if (!full)
    {
        sheet_.AddPage(switch_.get());
        return;
    }
    shift_ = std::make_unique<CGeaShiftPage>(*this);
    upshift_ = std::make_unique<CGeaUpshiftPage>(*this);
    downshift_ = std::make_unique<CGeaDownshiftPage>(*this);
    for (plat::PropertyPage* page :
         {static_cast<plat::PropertyPage*>(shift_.get()), static_cast<plat::PropertyPage*>(switch_.get()),
          static_cast<plat::PropertyPage*>(upshift_.get()),
          static_cast<plat::PropertyPage*>(downshift_.get())})
        sheet_.AddPage(page);
}

CGeaSettingDialog::~CGeaSettingDialog() = default;

bool CGeaSettingDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    if (!sheet_.Create(this) || !PlaceSheet())
    {
        EndDialog(plat::IDCANCEL);
        return true;
    }
    sheetReady_ = true;
    return true;
}

// The sheet takes the placeholder's place and its tab control keeps its margins to the sheet;
// every page is made active once so that each is built before OK visits them, then the first
// page is active again.
bool CGeaSettingDialog::PlaceSheet()
{
    plat::Window* place = GetDlgItem(IDC_SHEET_PLACE);
    plat::TabControl* tabs = sheet_.GetTabControl();
    if (!place || !tabs)
        return false;
    const plat::Rect target = place->GetRect();
    const plat::Rect before = sheet_.GetRect();
    const plat::Rect tab = tabs->GetRect();
    tabs->MoveWindow({tab.left, tab.top, tab.left + target.Width() + tab.Width() - before.Width(),
                      tab.top + target.Height() + tab.Height() - before.Height()});
    sheet_.MoveWindow(target);
    const int active = sheet_.GetActiveIndex();
    for (int page = 0; page < sheet_.GetPageCount(); ++page)
        sheet_.SetActivePage(page);
    sheet_.SetActivePage(active);
    return true;
}

void CGeaSettingDialog::OnOK()
{
    const int count = sheet_.GetPageCount();
    const int active = sheet_.GetActiveIndex();
    for (int step = 1; step <= count; ++step)
        if (!sheet_.SetActivePage((active + step) % count))
            return;
    TrimInterventions(table_, instance_.motorisedThrottle);
    instance_.WriteEditedTable(table_);
    EndDialog(plat::IDOK);
}

void CGeaSettingDialog::OnDestroy()
{
    if (recordDialog_)
        recordDialog_->EndDialog(plat::IDCANCEL);
}

bool CGeaSettingDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, instance_.fullSheetRights ? FullSheetHelp() : RestrictedSheetHelp(),
                         info.controlId, info.mousePos.x, info.mousePos.y);
}

bool CGeaSettingDialog::RunRecording()
{
    int32_t connection = -1;
    if (instance_.index < FIRST_ONLINE_INDEX || !GetConnectionState(instance_, connection) ||
        connection == -1)
    {
        ShowTextAlone(IDS_CONNECTION_OFF);
        return false;
    }
    CGeaRecordDialog record(plat::MainWindow(), instance_,
                            LoadTextW(IDS_RECORD_CAPTION) + L" " + GetMachineName(instance_), table_);
    recordDialog_ = &record;
    const int result = record.DoModal();
    recordDialog_ = nullptr;
    return result != plat::IDCANCEL;
}

void CGeaSettingDialog::StepRecording()
{
    if (recordDialog_)
        recordDialog_->OnRecordTick();
}

void CGeaSettingDialog::AbortRecording()
{
    if (!recordDialog_)
        return;
    ShowTextAlone(IDS_CONNECTION_OFF);
    recordDialog_->EndDialog(plat::IDCANCEL);
}
