#include "plat/DialogDriver.h"

#include "plat/Button.h"
#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/Edit.h"
#include "plat/ListView.h"
#include "plat/Notifications.h"
#include "plat/Shell.h"
#include "plat/Spin.h"
#include "plat/TabControl.h"
#include "plat/Trackbar.h"

namespace plat
{

namespace
{

Point Centre(const Window& w)
{
    const Rect r = w.GetClientRect();
    return {r.Width() / 2, r.Height() / 2};
}

// A reachable control of that id, in the dialog or in its shown child dialogs (pages).
Window* FindReachable(const Window& parent, int id)
{
    for (Window* child : parent.Children())
    {
        if (dynamic_cast<Dialog*>(child))
        {
            if (Window* inPage = child->IsReachable() ? FindReachable(*child, id) : nullptr)
                return inPage;
            continue;
        }
        if (child->GetDlgCtrlID() == id && child->IsReachable())
            return child;
    }
    return nullptr;
}

} // namespace

DialogDriver::DialogDriver(Dialog& dialog) : dialog_(&dialog), life_(dialog.LifeToken()) {}

DialogDriver DialogDriver::ForTemplate(uint32_t templateId)
{
    Dialog* dialog = FindOpenDialog(templateId);
    return dialog ? DialogDriver(*dialog) : DialogDriver();
}

bool DialogDriver::Alive() const
{
    return life_ && *life_ && dialog_->Exists();
}

bool DialogDriver::Open() const
{
    return Alive() && !dialog_->IsEnding() && dialog_->IsReachable();
}

Dialog* DialogDriver::Get() const
{
    return Alive() ? dialog_ : nullptr;
}

void DialogDriver::Idle() const
{
    RunIdle();
}

Window* DialogDriver::Reachable(int id) const
{
    if (!Open())
        return nullptr;
    Idle();
    return Open() ? FindReachable(*dialog_, id) : nullptr;
}

bool DialogDriver::Finish() const
{
    Idle();
    return true;
}

bool DialogDriver::Click(int id)
{
    Window* control = Reachable(id);
    if (!control)
        return false;
    SetMessagePos(control->ClientToScreen(Centre(*control)));
    control->PressLeftButton(Centre(*control));
    return Finish();
}

bool DialogDriver::PointAt(int id)
{
    Window* control = Reachable(id);
    if (!control)
        return false;
    SetMessagePos(control->ClientToScreen(Centre(*control)));
    control->PointerOver();
    return Finish();
}

bool DialogDriver::Focus(int id)
{
    Window* control = Reachable(id);
    if (!control || !control->TakesFocus())
        return false;
    control->SetFocus();
    return Finish();
}

bool DialogDriver::Type(int id, const std::wstring& text)
{
    Window* control = Reachable(id);
    if (auto* edit = dynamic_cast<Edit*>(control))
    {
        const bool accepted = edit->Type(text);
        Finish();
        return accepted;
    }
    auto* combo = dynamic_cast<ComboBox*>(control);
    if (!combo || !combo->HasEdit())
        return false;
    combo->TypeText(text);
    return Finish();
}

bool DialogDriver::PickComboEntry(int id, int index)
{
    auto* combo = dynamic_cast<ComboBox*>(Reachable(id));
    if (!combo || index < 0 || index >= combo->GetCount())
        return false;
    combo->PickEntry(index);
    return Finish();
}

bool DialogDriver::PickComboText(int id, const std::wstring& text)
{
    auto* combo = dynamic_cast<ComboBox*>(Reachable(id));
    return combo && PickComboEntry(id, combo->FindStringExact(-1, text));
}

bool DialogDriver::CloseComboWithoutPick(int id)
{
    auto* combo = dynamic_cast<ComboBox*>(Reachable(id));
    if (!combo)
        return false;
    combo->CloseWithoutPick();
    return Finish();
}

bool DialogDriver::MoveTrackbar(int id, int pos)
{
    auto* trackbar = dynamic_cast<Trackbar*>(Reachable(id));
    if (!trackbar)
        return false;
    trackbar->MoveTo(pos);
    return Finish();
}

bool DialogDriver::ClickSpin(int id, int delta)
{
    auto* spin = dynamic_cast<Spin*>(Reachable(id));
    if (!spin)
        return false;
    spin->Click(delta);
    return Finish();
}

bool DialogDriver::ClickListCell(int id, int item, int subItem)
{
    auto* list = dynamic_cast<ListView*>(Reachable(id));
    if (!list)
        return false;
    list->ClickCell(item, subItem);
    return Finish();
}

bool DialogDriver::CtrlClickListRow(int id, int item)
{
    auto* list = dynamic_cast<ListView*>(Reachable(id));
    if (!list)
        return false;
    list->ClickCell(item, 0, true);
    return Finish();
}

bool DialogDriver::DoubleClickListCell(int id, int item, int subItem)
{
    auto* list = dynamic_cast<ListView*>(Reachable(id));
    if (!list)
        return false;
    list->DoubleClickCell(item, subItem);
    return Finish();
}

bool DialogDriver::ScrollList(int id, int rows)
{
    auto* list = dynamic_cast<ListView*>(Reachable(id));
    if (!list)
        return false;
    list->ScrollRows(rows);
    return Finish();
}

bool DialogDriver::SelectTab(int id, int index)
{
    auto* tabs = dynamic_cast<TabControl*>(Reachable(id));
    if (!tabs)
        return false;
    const bool changed = tabs->Select(index);
    Finish();
    return changed;
}

bool DialogDriver::RightClickTab(int id, int index)
{
    auto* tabs = dynamic_cast<TabControl*>(Reachable(id));
    if (!tabs)
        return false;
    tabs->RightClick(index);
    return Finish();
}

bool DialogDriver::PressOk()
{
    return Click(IDOK);
}

bool DialogDriver::PressCancel()
{
    return Click(IDCANCEL);
}

bool DialogDriver::PressButtonById(int id)
{
    Window* button = FindReachable(*dialog_, id);
    Window* any = dialog_->GetDlgItem(id);
    if (any && !button)
    {
        Beep();
        return false;
    }
    dialog_->SendCommand(id, BN_CLICKED);
    return Finish();
}

// Enter: a dropped list takes its entry; a focused push button is pressed; else the default
// push button, IDOK when the dialog has none.
bool DialogDriver::PressEnter()
{
    if (!Open())
        return false;
    Idle();
    Window* focus = Window::GetFocus();
    const bool ours = focus && focus->OwnerDialog() && focus->TopLevel() == dialog_->TopLevel();
    if (auto* combo = ours ? dynamic_cast<ComboBox*>(focus) : nullptr; combo && combo->GetDroppedState())
    {
        combo->PickEntry(combo->GetCurSel());
        return Finish();
    }
    if (ours && (focus->Kind() == WindowKind::PushButton || focus->Kind() == WindowKind::DefPushButton))
        return PressButtonById(focus->GetDlgCtrlID());
    for (Window* control : dialog_->Controls())
        if (control->Kind() == WindowKind::DefPushButton)
            return PressButtonById(control->GetDlgCtrlID());
    return PressButtonById(IDOK);
}

// Escape: a dropped list closes without a pick; else Cancel, refused with a beep when the
// dialog's Cancel button is disabled.
bool DialogDriver::PressEscape()
{
    if (!Open())
        return false;
    Idle();
    Window* focus = Window::GetFocus();
    if (auto* combo = dynamic_cast<ComboBox*>(focus);
        combo && combo->GetDroppedState() && combo->TopLevel() == dialog_->TopLevel())
    {
        combo->CloseWithoutPick();
        return Finish();
    }
    return PressButtonById(IDCANCEL);
}

bool DialogDriver::AskHelp(int id, Point mouseScreen)
{
    Window* control = Reachable(id);
    if (!control)
        return false;
    SetMessagePos(mouseScreen);
    Dialog* owner = control->GetParent() ? control->GetParent()->OwnerDialog() : nullptr;
    if (owner)
        owner->SendHelp({id, control, mouseScreen});
    return Finish();
}

bool DialogDriver::AskHelp(int id)
{
    Window* control = Reachable(id);
    return control && AskHelp(id, control->ClientToScreen(Centre(*control)));
}

bool DialogDriver::BeginDragRow(int listId, int item)
{
    auto* list = dynamic_cast<ListView*>(Reachable(listId));
    if (!list || item < 0 || item >= list->GetItemCount())
        return false;
    list->BeginDrag(item);
    return Finish();
}

bool DialogDriver::MovePointerTo(int listId, Point listClient)
{
    Window* list = Reachable(listId);
    if (!list)
        return false;
    const Point screen = list->ClientToScreen(listClient);
    SetMessagePos(screen);
    if (auto* captor = dynamic_cast<Dialog*>(Window::GetCapture()))
        captor->SendMouseMove(captor->ScreenToClient(screen));
    return Finish();
}

bool DialogDriver::MovePointerToRow(int listId, int item)
{
    auto* list = dynamic_cast<ListView*>(Reachable(listId));
    return list && MovePointerTo(listId, list->CellCentre(item, 0));
}

bool DialogDriver::ReleaseButton()
{
    if (!Open())
        return false;
    if (auto* captor = dynamic_cast<Dialog*>(Window::GetCapture()))
        captor->SendLButtonUp(captor->ScreenToClient(GetMessagePos()));
    return Finish();
}

bool DialogDriver::DragRows(int listId, int fromItem, int toItem)
{
    return BeginDragRow(listId, fromItem) && MovePointerToRow(listId, toItem) && ReleaseButton();
}

// Sizing: the limits first, then the dialog adjusts the dragged rectangle, which the window
// takes; the new client size follows.
bool DialogDriver::Resize(int edge, Rect wanted)
{
    if (!Open())
        return false;
    MinMaxInfo limits = Dialog::DefaultLimits();
    dialog_->SendGetMinMaxInfo(limits);
    if (!Alive())
        return Finish();
    if (wanted.Height() > limits.maxTrackSize.y)
        wanted.bottom = wanted.top + limits.maxTrackSize.y;
    if (wanted.Width() > limits.maxTrackSize.x)
        wanted.right = wanted.left + limits.maxTrackSize.x;
    dialog_->SendSizing(edge, wanted);
    if (Alive())
        dialog_->MoveWindow(wanted);
    return Finish();
}

bool DialogDriver::ScrollVertically(int code, int pos)
{
    if (!Open())
        return false;
    dialog_->SendVScroll(code, pos);
    return Finish();
}

} // namespace plat
