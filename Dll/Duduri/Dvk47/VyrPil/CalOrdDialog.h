#pragma once

#include "plat/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPilInstance;

namespace plat
{
class ListView;
}

namespace vyrpil
{

// Controls of the calculation order dialog (template 1019).
enum CalOrdControl : int
{
    IDD_CALCULATION_ORDER = 1019,
    IDC_ORDER_LIST = 1118,
    IDC_ORDER_GROUP = 1119,
    IDC_ORDER_APPLY = 1120,
};

// One module of the order list: its number, its calculation ordinal and the ordinal's state,
// compared as a whole.
struct OrderEntry
{
    enum State : uint32_t
    {
        AGREED = 0,
        USED_TWICE = 1,
        OUT_OF_LIMIT = 2,
    };
    uint16_t module = 0;
    uint16_t ordinal = 0;
    uint32_t state = AGREED;

    bool operator==(const OrderEntry&) const = default;
};

// The entries of an order table sorted by ordinal (equal ordinals keep the module order).
std::vector<OrderEntry> OrderEntries(const std::vector<uint16_t>& table);
// The table that calculates the modules in the order of the entries.
std::vector<uint16_t> OrderTableOf(const std::vector<OrderEntry>& entries, size_t modules);

} // namespace vyrpil

// The calculation order of the pilot modules: the modules sorted by their ordinal, with the
// ordinals out of range or used twice marked; the user drags modules to their place, Apply
// numbers them by their rows, OK writes the new table.
class CZorCalOrdDialog : public plat::Dialog
{
public:
    CZorCalOrdDialog(plat::Window* parent, CPilInstance& instance, std::wstring caption,
                     const std::vector<uint16_t>& orderTable);

    // Filled by OK: the table of the order shown.
    const std::vector<uint16_t>& Edited() const { return table_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;
    void OnMouseMove(plat::Point client) override;
    void OnLButtonUp(plat::Point client) override;
    void OnSetFocus() override;

private:
    plat::ListView& List();
    void Refresh();
    void ShowRow(int row, const vyrpil::OrderEntry& entry);
    bool Dragging() const;
    void MoveTo(int row);
    void SelectBlock(bool selected);

    intptr_t OnBeginDrag(plat::Notification& n);
    intptr_t OnCustomDraw(plat::Notification& n);
    void OnApply();
    void OnEndScroll();

    CPilInstance& instance_;
    std::wstring caption_;
    size_t modules_;
    bool dragging_ = false;
    int hoverRow_ = -1;
    int blockStart_ = -1;
    std::vector<vyrpil::OrderEntry> entries_;
    std::vector<vyrpil::OrderEntry> savedEntries_;
    std::vector<vyrpil::OrderEntry> shownEntries_;
    std::vector<vyrpil::OrderEntry> dragged_;
    std::vector<uint16_t> table_;
};
