#pragma once

#include "plat/Window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat
{

// A drop-down list (CBS_DROPDOWNLIST) or a drop-down with an edit field (CBS_DROPDOWN).
// Entries keep the order they were added in. The program's calls send no notification except
// ShowDropDown (CBN_DROPDOWN, CBN_CLOSEUP); a person's acts send what a person's would:
// picking gives [CBN_DROPDOWN] CBN_SELCHANGE (when the selection moves) CBN_SELENDOK CBN_CLOSEUP,
// closing without a pick CBN_SELENDCANCEL CBN_CLOSEUP, typing CBN_EDITCHANGE per character, and
// the focus moving away CBN_KILLFOCUS while GetFocus already answers the next window.
class ComboBox : public Window
{
public:
    ComboBox(int id, uint32_t style, std::wstring text);

    bool HasEdit() const;

    void ResetContent();
    int AddString(const std::wstring& text);
    // index -1 appends; answers the index, or CB_ERR past the end.
    int InsertString(int index, const std::wstring& text);
    // Answers the count left, or CB_ERR.
    int DeleteString(int index);
    int GetCount() const { return static_cast<int>(entries_.size()); }
    std::wstring GetLBText(int index) const;
    int SetItemData(int index, uintptr_t data);
    uintptr_t GetItemData(int index) const;
    // -1 clears the selection; answers the index or CB_ERR.
    int SetCurSel(int index);
    int GetCurSel() const { return selection_; }
    // Exact, case-insensitive; search starts after start (-1: from the top). Answers CB_ERR when none.
    int FindStringExact(int start, const std::wstring& text) const;
    // Prefix, case-insensitive, then selected; answers the index or CB_ERR.
    int SelectString(int start, const std::wstring& text);

    void ShowDropDown(bool show);
    bool GetDroppedState() const { return dropped_; }

    // The edit text for a combo with an edit, the selected entry's text for a drop-down list.
    std::wstring GetWindowText() const override;
    void SetWindowText(const std::wstring& text) override;

    // A person's acts.
    void PickEntry(int index);
    void CloseWithoutPick();
    void TypeText(const std::wstring& text);

    bool TakesFocus() const override { return true; }
    void FocusGained(Window* previous) override;
    void FocusLost(Window* next) override;

private:
    struct Entry
    {
        std::wstring text;
        uintptr_t data = 0;
    };
    bool Valid(int index) const { return index >= 0 && index < GetCount(); }
    void Send(uint32_t code, Window* other = nullptr);
    bool FocusAndOpen();
    void CloseList(uint32_t ending);
    int Search(int start, const std::wstring& text, bool whole) const;

    std::vector<Entry> entries_;
    int selection_ = -1;
    bool dropped_ = false;
    std::wstring editText_;
};

} // namespace plat
