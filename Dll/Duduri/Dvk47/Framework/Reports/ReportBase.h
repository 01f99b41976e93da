#pragma once

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CModuleInstance;

namespace plat
{
class ListView;
}

// One module's report: its template and the list of that template.
struct ReportForm
{
    uint32_t templateId;
    int listId;
    // The pilot module library's second general text (slot -2), listed before the first.
    bool secondGeneralText = false;
    // Setting the general text empties every slot text first.
    bool generalClearsSlots = false;
    // No general text, and a slot without title takes no text.
    bool titledSlotsOnly = false;
    // A slot past the last grows the report up to it (the auxiliary CAN report's frames).
    bool growingSlots = false;
    // Sections only, one per checked item: no general text. The text a failed open leaves for the
    // save goes to the first section, which the report of a failed open always has.
    bool sectionsOnly = false;
};

// What both forms of the error report share: the modeless window listing the faults of the
// owning instance's configuration, one row per line, hidden (never destroyed) by Close and
// Escape. The module creates the window with Create() and keeps the object in its instance.
class CZorReportBase : public plat::Dialog
{
public:
    CZorReportBase(plat::Window* parent, CModuleInstance& owner, std::wstring caption,
                   const ReportForm& form);

    const std::wstring& Caption() const { return caption_; }

    // Shows and enables the window when the report holds any text, hides it otherwise; nothing
    // while the window does not exist.
    void ShowIfNotEmpty();
    virtual bool HasText() const = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override { OnCloseReport(); }
    void OnCancel() override { OnCloseReport(); }

    plat::ListView& List();
    // Replaces the rows by `rows`, then shows and enables the window, or hides it with none.
    void ShowRows(const std::vector<std::wstring>& rows);
    // Replaces the `count` rows from `first` by `rows`, then shows or hides as ShowRows.
    void ReplaceRows(size_t first, size_t count, const std::vector<std::wstring>& rows);
    void ShowOrHide(bool show);

private:
    void OnCloseReport();
    intptr_t OnEndScrollList(plat::Notification& n);

    CModuleInstance& owner_;
    std::wstring caption_;
    int listId_;
};

// Cuts text at every line feed; n line feeds give n + 1 rows, so a text ending with one gives
// an empty last row.
void AppendLines(std::vector<std::wstring>& rows, const std::wstring& text);
