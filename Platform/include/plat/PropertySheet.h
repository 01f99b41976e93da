#pragma once

#include "plat/Dialog.h"

#include <string>
#include <vector>

namespace plat
{

class PropertySheet;
class TabControl;

// A page of a property sheet: a child dialog built from its template when first activated.
class PropertyPage : public Dialog
{
public:
    explicit PropertyPage(uint32_t templateId) : Dialog(templateId, nullptr) {}

    PropertySheet* Sheet() const;

protected:
    friend class PropertySheet;
    // The page becomes the active one (after it is shown). Default: from the second activation
    // of its window on, the controls are loaded again from the members (the first load is the
    // page's initialisation), so a page shows what was changed while another was active.
    virtual void OnSetActive();
    // The page is about to be left; FALSE keeps it active. Default: the data exchange.
    virtual bool OnKillActive() { return UpdateData(true); }

private:
    bool activatedBefore_ = false;
};

// A property sheet placed as a child of a dialog: a tab control (kTabControlId) with one tab
// per page, and the active page below it. A person's tab change asks the active page's
// OnKillActive first; a refusal keeps the page. WM_HELP of a page goes to the sheet, then to
// the dialog that holds it.
class PropertySheet : public Dialog
{
public:
    static constexpr int kTabControlId = 0x3020;

    explicit PropertySheet(std::wstring caption);

    // Before Create.
    void AddPage(PropertyPage* page);
    // Creates the sheet as a visible child of parent, then activates the first page.
    bool Create(Window* parent);

    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    PropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return active_; }
    PropertyPage* GetActivePage() const { return GetPage(active_); }
    // False when the active page refuses to be left or the index is not a page.
    bool SetActivePage(int index);
    TabControl* GetTabControl() const;

protected:
    // Fills the tabs and activates the first page; a derived sheet prepares its pages first.
    bool OnInitDialog() override;
    bool BuildWindow() override;

private:
    static std::wstring PageCaption(const PropertyPage& page);
    bool LeaveActivePage();
    void ShowPage(int index);
    Rect PageArea() const;

    std::wstring caption_;
    std::vector<PropertyPage*> pages_;
    int active_ = -1;
};

} // namespace plat
