#pragma once

#include "plat/Dialog.h"
#include "plat/Geometry.h"

#include <memory>
#include <string>

namespace plat
{

// The user's hands on one dialog: every act goes through the control as a person's input
// would, so the dialog receives what it would receive (focus changes first, then the
// control's notifications), and the message loop goes idle after each act (pending paints
// run). An act answers false, and does nothing, when a person could not do it: the dialog is
// gone or ending, or the control is missing, hidden or disabled (itself or an ancestor).
// Between acts the caller may do anything, such as making the host call exports; the driver
// notices when that ended or destroyed the dialog.
class DialogDriver
{
public:
    explicit DialogDriver(Dialog& dialog);
    // The most recent open dialog of the template; Alive() is false when there is none.
    static DialogDriver ForTemplate(uint32_t templateId);

    bool Alive() const;
    // Alive, shown and not ending: a person can act on it.
    bool Open() const;
    Dialog* Get() const;

    template <class T>
    T* Control(int id) const
    {
        return Alive() ? dialog_->Find<T>(id) : nullptr;
    }

    bool Click(int id);
    // The pointer comes to rest over a control (its cursor is set).
    bool PointAt(int id);
    bool Focus(int id);
    bool Type(int id, const std::wstring& text);
    bool PickComboEntry(int id, int index);
    bool PickComboText(int id, const std::wstring& text);
    bool CloseComboWithoutPick(int id);
    bool MoveTrackbar(int id, int pos);
    bool ClickSpin(int id, int delta);
    bool ClickListCell(int id, int item, int subItem = 0);
    // Ctrl+click: adds the row to the selection of a multiple-selection list.
    bool CtrlClickListRow(int id, int item);
    bool DoubleClickListCell(int id, int item, int subItem = 0);
    bool ScrollList(int id, int rows);
    // Answers whether the tab changed (the dialog may refuse it).
    bool SelectTab(int id, int index);
    bool RightClickTab(int id, int index);
    // OK and Cancel buttons (ids 1 and 2); Enter presses the default button, Escape cancels.
    bool PressOk();
    bool PressCancel();
    bool PressEnter();
    bool PressEscape();
    // F1 over a control, the mouse at a screen position.
    bool AskHelp(int id, Point mouseScreen);
    bool AskHelp(int id);
    // Dragging rows of a list: press on a row and move, the pointer over a row, or release.
    bool BeginDragRow(int listId, int item);
    bool MovePointerToRow(int listId, int item);
    bool MovePointerTo(int listId, Point listClient);
    bool ReleaseButton();
    bool DragRows(int listId, int fromItem, int toItem);
    // Resize the window and scroll it.
    bool Resize(int edge, Rect wanted);
    bool ScrollVertically(int code, int pos = 0);
    // Let the message loop run (pending paints).
    void Idle() const;

private:
    DialogDriver() = default;
    Window* Reachable(int id) const;
    bool Finish() const;
    bool PressButtonById(int id);

    Dialog* dialog_ = nullptr;
    std::shared_ptr<const bool> life_;
};

} // namespace plat
