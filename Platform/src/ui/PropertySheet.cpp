#include "plat/PropertySheet.h"

#include "plat/ModuleState.h"
#include "plat/Notifications.h"
#include "plat/TabControl.h"

#include <memory>
#include <utility>

namespace plat
{

PropertySheet* PropertyPage::Sheet() const
{
    return dynamic_cast<PropertySheet*>(GetParent());
}

void PropertyPage::OnSetActive()
{
    if (std::exchange(activatedBefore_, true))
        UpdateData(false);
}

PropertySheet::PropertySheet(std::wstring caption)
    : Dialog(WindowKind::PropertySheet, 0, nullptr), caption_(std::move(caption))
{
    Map(TCN_SELCHANGING, kTabControlId,
        [this](Notification&) -> intptr_t { return LeaveActivePage() ? 0 : 1; });
    Map(TCN_SELCHANGE, kTabControlId,
        [this](Notification&) -> intptr_t
        {
            if (TabControl* tabs = GetTabControl())
                ShowPage(tabs->GetCurSel());
            return 0;
        });
}

bool PropertySheet::BuildWindow()
{
    Window::SetWindowText(caption_);
    auto tabs = std::make_unique<TabControl>(kTabControlId, 0u, std::wstring());
    tabs->MoveWindow({0, 0, 560, 300}, false);
    AdoptControl(std::move(tabs));
    MoveWindow({10, 10, 570, 310}, false);
    return true;
}

void PropertySheet::AddPage(PropertyPage* page)
{
    if (page)
        pages_.push_back(page);
}

bool PropertySheet::Create(Window* parent)
{
    if (!CreateChild(parent))
        return false;
    ShowWindow(true);
    return Exists();
}

PropertyPage* PropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? pages_[index] : nullptr;
}

TabControl* PropertySheet::GetTabControl() const
{
    return Find<TabControl>(kTabControlId);
}

// The tab of a page shows its template's caption.
std::wstring PropertySheet::PageCaption(const PropertyPage& page)
{
    const ModuleState* module = page.Module();
    const ResourceBundle* bundle = module ? module->CurrentResources() : CurrentResources();
    const DialogTemplate* found = bundle ? bundle->FindDialog(page.TemplateId()) : nullptr;
    return found ? found->caption : std::wstring();
}

bool PropertySheet::OnInitDialog()
{
    if (TabControl* tabs = GetTabControl())
        for (const PropertyPage* page : pages_)
            tabs->InsertItem(tabs->GetItemCount(), PageCaption(*page));
    ShowPage(0);
    return true;
}

bool PropertySheet::LeaveActivePage()
{
    PropertyPage* page = GetActivePage();
    if (!page || !page->Exists())
        return true;
    bool leave = true;
    page->RunInModule([page, &leave] { leave = page->OnKillActive(); });
    return leave;
}

bool PropertySheet::SetActivePage(int index)
{
    if (!GetPage(index))
        return false;
    if (index == active_)
        return true;
    if (!LeaveActivePage())
        return false;
    ShowPage(index);
    return active_ == index;
}

Rect PropertySheet::PageArea() const
{
    const Rect client = GetClientRect();
    return {4, TabControl::kTabHeight + 4, client.right - 4, client.bottom - 4};
}

// Creates the page on first use, hides the one before, shows this one and tells it.
void PropertySheet::ShowPage(int index)
{
    PropertyPage* page = GetPage(index);
    if (!page)
        return;
    if (!page->Exists())
    {
        page->activatedBefore_ = false;
        if (!page->CreateChild(this))
            return;
    }
    page->MoveWindow(PageArea(), false);
    if (PropertyPage* previous = GetActivePage(); previous && previous != page)
        previous->ShowWindow(false);
    active_ = index;
    if (TabControl* tabs = GetTabControl())
        tabs->SetCurSel(index);
    page->ShowWindow(true);
    page->RunInModule([page] { page->OnSetActive(); });
}

} // namespace plat
