#pragma once

#include "plat/Window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat
{

struct LvHitTest
{
    Point point; // client coordinates of the list
    int item = -1;
    int subItem = -1;
};

// A list view in report style: columns, rows of sub-item texts, item data and item states.
// Virtual metrics: a header 24 pixels high (none with LVS_NOCOLUMNHEADER), rows 16 pixels high.
// Every change of an item's state sends LVN_ITEMCHANGED. A paint runs the custom draw
// sequence (pre-paint, then per visible row and column as the dialog asks) and keeps the text
// colour each cell was drawn with.
class ListView : public Window
{
public:
    static constexpr int kHeaderHeight = 24;
    static constexpr int kRowHeight = 16;

    ListView(int id, uint32_t style, std::wstring text);

    uint32_t GetExtendedStyle() const { return extendedStyle_; }
    void SetExtendedStyle(uint32_t style) { extendedStyle_ = style; }
    bool HasHeader() const;

    int InsertColumn(int index, const std::wstring& heading, int format, int width);
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    std::wstring GetColumnText(int column) const;
    int GetColumnWidth(int column) const;
    int GetColumnFormat(int column) const;

    // Answers the index of the new row, or -1.
    int InsertItem(int index, const std::wstring& text);
    bool SetItemText(int item, int subItem, const std::wstring& text);
    std::wstring GetItemText(int item, int subItem) const;
    bool SetItemData(int item, uintptr_t data);
    uintptr_t GetItemData(int item) const;
    bool SetItemState(int item, uint32_t state, uint32_t mask);
    uint32_t GetItemState(int item, uint32_t mask) const;
    int GetItemCount() const { return static_cast<int>(rows_.size()); }
    int GetSelectedCount() const;
    // The next selected row after `after` (-1: from the top), or -1.
    int GetNextSelected(int after) const;
    bool DeleteItem(int item);
    bool DeleteAllItems();

    int GetTopIndex() const { return top_; }
    int GetCountPerPage() const;
    bool EnsureVisible(int item, bool partialOk);
    // Scrolls by a number of pixels (rounded to rows), as the program's scroll.
    void Scroll(int dy);
    bool GetSubItemRect(int item, int subItem, int area, Rect& rect) const;
    // Fills item and subItem for the point; answers the item or -1.
    int SubItemHitTest(LvHitTest& info) const;
    int HitTest(Point client) const;

    // The colour a cell was drawn with at the last paint (the default text colour when none).
    ColorRef CellTextColor(int item, int subItem) const;

    // A person's acts: click a cell (selects the row, sends NM_CLICK), double-click, scroll.
    void ClickCell(int item, int subItem, bool add = false);
    void DoubleClickCell(int item, int subItem);
    void ScrollRows(int rows);
    // Press on a row and start dragging it: selects it when it is not, then LVN_BEGINDRAG.
    void BeginDrag(int item);
    // The centre of a cell in client coordinates.
    Point CellCentre(int item, int subItem) const;

    bool TakesFocus() const override { return true; }
    void FocusGained(Window* previous) override;
    void FocusLost(Window* next) override;

protected:
    void Paint(PaintContext& dc) override;

private:
    struct Column
    {
        std::wstring heading;
        int format = 0;
        int width = 0;
    };
    struct Row
    {
        std::vector<std::wstring> texts;
        uintptr_t data = 0;
        uint32_t state = 0;
        std::vector<ColorRef> drawnColors;
    };
    bool Valid(int item) const { return item >= 0 && item < GetItemCount(); }
    void ChangeState(int item, uint32_t state, uint32_t mask);
    void SelectOnly(int item);
    intptr_t Send(uint32_t code, int item, int subItem, Point point);
    void DrawRow(int item, intptr_t answer);
    int ColumnLeft(int column) const;
    // Where the rows begin, below the header, and where a row's top is at the current scroll.
    int BodyTop() const;
    int RowTop(int item) const;
    int MaxTop() const;
    void ClampTop();

    uint32_t extendedStyle_ = 0;
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    int top_ = 0;
};

} // namespace plat
