#include "EmgEditor.h"

#include "BanksPage.h"
#include "EmgControls.h"
#include "EmgInstance.h"
#include "EnginePage.h"
#include "IgnitionPage.h"
#include "InjectionPage.h"
#include "PhasesPage.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Host/FailedRequest.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/TabControl.h"

#include <algorithm>
#include <utility>

namespace
{

struct TabForm
{
    uint32_t label;
    uint32_t note;
};

constexpr TabForm kTabs[TAB_COUNT] = {
    {IDS_TAB_ENGINE, IDS_NOTE_ENGINE},       {IDS_TAB_BANKS, IDS_NOTE_BANKS},
    {IDS_TAB_PHASES, IDS_NOTE_PHASES},       {IDS_TAB_IGNITION, IDS_NOTE_IGNITION},
    {IDS_TAB_INJECTION, IDS_NOTE_INJECTION},
};

constexpr HelpRange kHelp[] = {
    {1050, 1054, IDS_HELP_FLYWHEEL_MARK},   {1056, 1059, IDS_HELP_FLYWHEEL_MARK},
    {1187, 1187, IDS_HELP_ANGLES},          {1188, 1188, IDS_HELP_CYLINDERS},
    {1065, 1067, IDS_HELP_MAIN_PHASE},      {1091, 1091, IDS_HELP_MAIN_PHASE},
    {1068, 1070, IDS_HELP_AUX_PHASES},      {1072, 1074, IDS_HELP_AUX_PHASES},
    {1076, 1078, IDS_HELP_AUX_PHASES},      {1080, 1082, IDS_HELP_AUX_PHASES},
    {1084, 1086, IDS_HELP_AUX_PHASES},      {1088, 1090, IDS_HELP_AUX_PHASES},
    {1092, 1094, IDS_HELP_AUX_PHASES},      {1096, 1099, IDS_HELP_INJECTION_TYPE},
    {1100, 1103, IDS_HELP_INJECTION_RAILS}, {1116, 1116, IDS_HELP_PEAK_HOLD},
    {1106, 1109, IDS_HELP_IGNITION_TYPE},   {1112, 1114, IDS_HELP_IGNITION_DELAY},
    {1127, 1150, IDS_HELP_BANKS},           {1190, 1190, IDS_HELP_SYNC_RPM},
};

} // namespace

CZorCalEmgDialog::CZorCalEmgDialog(plat::Window* parent, CEmgInstance& instance, std::wstring caption,
                                   const EditorTables& tables)
    : plat::Dialog(IDD_EDITOR, parent), instance_(instance), caption_(std::move(caption)), tables_(tables)
{
    Map(plat::TCN_SELCHANGING, IDC_TABS, &CZorCalEmgDialog::OnTabChanging);
    Map(plat::TCN_SELCHANGE, IDC_TABS, &CZorCalEmgDialog::OnTabChange);
}

CZorCalEmgDialog::~CZorCalEmgDialog() = default;

CZorCalBnk& CZorCalEmgDialog::Banks()
{
    return static_cast<CZorCalBnk&>(*pages_[TAB_BANKS]);
}

CZorCalPha& CZorCalEmgDialog::Phases()
{
    return static_cast<CZorCalPha&>(*pages_[TAB_PHASES]);
}

bool CZorCalEmgDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    initialRect_ = GetWindowRect();
    contentHeight_ = GetClientRect().Height();
    const int limit = plat::GetDesktopRect().Height() * 3 / 4;
    if (limit < GetRect().Height())
    {
        const plat::Rect r = GetRect();
        MoveWindow({r.left, r.top, r.right, r.top + limit});
    }
    SetWindowText(caption_);
    auto& tabs = Item<plat::TabControl>(IDC_TABS);
    for (int t = 0; t < TAB_COUNT; ++t)
        tabs.InsertItem(t, LoadTextW(kTabs[t].label));
    currentTab_ = -1;
    pages_[TAB_ENGINE] = std::make_unique<CZorCalMot>(*this);
    pages_[TAB_BANKS] = std::make_unique<CZorCalBnk>(*this);
    pages_[TAB_PHASES] = std::make_unique<CZorCalPha>(*this);
    pages_[TAB_IGNITION] = std::make_unique<CZorCalAll>(*this);
    pages_[TAB_INJECTION] = std::make_unique<CZorCalEss>(*this);
    for (auto& page : pages_)
    {
        if (!page->CreateChild(this))
        {
            ShowMachineMessage(instance_, IDS_PAGES_FAILED, MB_ERROR);
            EndDialog(plat::IDCANCEL);
            return true;
        }
    }
    const plat::Window* area = GetDlgItem(IDC_PAGE_AREA);
    for (auto& page : pages_)
        page->MoveWindow(area ? area->GetRect() : plat::Rect{});
    ShowTab(TAB_ENGINE);
    return true;
}

void CZorCalEmgDialog::ShowTab(int index)
{
    if (index == currentTab_ || index < 0 || index >= TAB_COUNT)
        return;
    currentTab_ = index;
    for (int t = 0; t < TAB_COUNT; ++t)
        pages_[t]->ShowWindow(t == index);
    SetDlgItemText(IDC_NOTE, LoadTextW(kTabs[index].note));
    pages_[index]->Refresh();
}

intptr_t CZorCalEmgDialog::OnTabChanging(plat::Notification&)
{
    if (currentTab_ < 0)
        return 0;
    return pages_[currentTab_]->Store() ? 0 : 1;
}

void CZorCalEmgDialog::OnTabChange()
{
    ShowTab(Item<plat::TabControl>(IDC_TABS).GetCurSel());
}

void CZorCalEmgDialog::OnOK()
{
    if (currentTab_ >= 0 && !pages_[currentTab_]->Store())
        return;
    if (!ValidateAll())
        return;
    EndDialog(plat::IDOK);
    instance_.WriteBackTables(tables_.tables);
}

bool CZorCalEmgDialog::ValidateAll()
{
    const vyremg::Configuration config{tables_.Engine(), tables_.Flywheel(), tables_.Caps()};
    vyremg::Faults faults;
    vyremg::CheckEngineFlywheelPhases(config, faults);
    vyremg::CheckInjection(config, faults);
    vyremg::CheckIgnition(config, faults);
    const bool passed = faults.empty();
    if (passed)
        vyremg::CheckRailScales(
            config, [this](uint32_t id) { return instance_.HasName(id); }, faults);
    instance_.PublishReport(faults);
    return passed;
}

void CZorCalEmgDialog::OnDestroy()
{
    for (auto& page : pages_)
        if (page)
            page->DestroyWindow();
}

bool CZorCalEmgDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, kHelp, info.controlId, info.mousePos.x, info.mousePos.y);
}

void CZorCalEmgDialog::OnGetMinMaxInfo(plat::MinMaxInfo& info)
{
    if (contentHeight_ != 0)
        return;
    info.maxSize.y *= 4;
    info.maxTrackSize.y *= 4;
}

void CZorCalEmgDialog::OnSizing(int edge, plat::Rect& rect)
{
    const int width = initialRect_.Width();
    const int height = initialRect_.Height();
    if (edge == plat::WMSZ_LEFT || edge == plat::WMSZ_TOP + plat::WMSZ_LEFT ||
        edge == plat::WMSZ_BOTTOM + plat::WMSZ_LEFT)
        rect.right = rect.left + width;
    if (edge == plat::WMSZ_RIGHT || edge == plat::WMSZ_TOP + plat::WMSZ_RIGHT ||
        edge == plat::WMSZ_BOTTOM + plat::WMSZ_RIGHT)
        rect.left = rect.right - width;
    if (rect.Height() <= height)
        return;
    if (edge >= plat::WMSZ_TOP && edge < plat::WMSZ_BOTTOM)
        rect.bottom = rect.top + height;
    else if (edge >= plat::WMSZ_BOTTOM)
        rect.top = rect.bottom - height;
}

void CZorCalEmgDialog::OnSize(int width, int height)
{
    (void)width;
    pageHeight_ = height;
    if (height < contentHeight_)
    {
        SetScrollInfo(0, contentHeight_ - 1, height, scrollPos_);
        if (scrollPos_ > contentHeight_ - height)
            ScrollTo(contentHeight_ - height);
        return;
    }
    ScrollTo(0);
    SetScrollInfo(0, 0, 0, 0);
}

void CZorCalEmgDialog::OnVScroll(int code, int pos)
{
    int position = scrollPos_;
    switch (code)
    {
    case plat::SB_LINEUP:
        position -= lineStep_;
        break;
    case plat::SB_LINEDOWN:
        position += lineStep_;
        break;
    case plat::SB_PAGEUP:
        position -= pageHeight_;
        break;
    case plat::SB_PAGEDOWN:
        position += pageHeight_;
        break;
    case plat::SB_THUMBTRACK:
        position = pos;
        break;
    default:
        return;
    }
    ScrollTo(std::clamp(position, 0, std::max(0, contentHeight_ - pageHeight_)));
}

void CZorCalEmgDialog::ScrollTo(int position)
{
    if (position == scrollPos_)
        return;
    const int delta = position - scrollPos_;
    scrollPos_ = position;
    SetScrollInfo(0, std::max(0, contentHeight_ - 1), pageHeight_ < contentHeight_ ? pageHeight_ : 0,
                  scrollPos_);
    ScrollWindow(0, -delta);
}
