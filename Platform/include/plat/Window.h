#pragma once

#include "plat/Colors.h"
#include "plat/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat
{

class Dialog;
class ModuleState;

enum class WindowKind
{
    Dialog,
    PropertySheet,
    PushButton,
    DefPushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Static,
    Edit,
    ComboBox,
    ListBox,
    ListView,
    Trackbar,
    Spin,
    Tab,
    Progress,
    Picture,
    Link,
    Custom,
};

// What one paint of a window did: the colours chosen, what was drawn. Nothing is drawn for real.
struct PaintRecord
{
    ColorRef textColor = 0;
    ColorRef backColor = 0;
    bool transparent = false;
    bool underlinedFont = false;
    std::optional<ColorRef> brush;     // the background brush answered, none for a hollow one
    int rectangles = 0;                // rectangles drawn
    std::vector<Rect> pictures;        // where pictures were rendered
    std::vector<Rect> filled;          // the parts of the window a fill covered, the clip applied
    std::optional<ColorRef> fillBrush; // the brush of the last fill
};

// A rectangle less the parts that other rectangles cover, as up to four pieces per rectangle.
std::vector<Rect> Subtract(const Rect& from, const std::vector<Rect>& taken);
Rect Intersect(const Rect& a, const Rect& b);

class PaintContext
{
public:
    explicit PaintContext(PaintRecord& record) : record_(record) {}
    void SetTextColor(ColorRef c) { record_.textColor = c; }
    void SetBkColor(ColorRef c) { record_.backColor = c; }
    void SetTransparent(bool on) { record_.transparent = on; }
    void SelectUnderlinedFont(bool on) { record_.underlinedFont = on; }
    void Rectangle(const Rect&) { ++record_.rectangles; }
    void RenderPicture(const Rect& where) { record_.pictures.push_back(where); }
    // The clip region: everything, less the rectangles excluded since the last RemoveClip.
    void ExcludeClipRect(const Rect& r) { excluded_.push_back(r); }
    void RemoveClip() { excluded_.clear(); }
    void FillRect(const Rect& r, ColorRef brush);
    const PaintRecord& Record() const { return record_; }

private:
    PaintRecord& record_;
    std::vector<Rect> excluded_;
};

// The window procedure a module attaches to one of its controls (coloured static, link,
// picture). Every call runs in the module scope that was current at Attach.
class WindowHook
{
public:
    virtual ~WindowHook() = default;
    // The reflected colour message: set the colours, answer the background brush.
    virtual std::optional<ColorRef> OnCtlColor(PaintContext& dc)
    {
        (void)dc;
        return std::nullopt;
    }
    virtual void OnEnable(bool enabled) { (void)enabled; }
    // True when the click was handled.
    virtual bool OnLButtonDown(Point client)
    {
        (void)client;
        return false;
    }
    // True when the hook set a cursor of its own.
    virtual bool OnSetCursor() { return false; }
    // True when the hook painted the whole control itself: the control then neither paints its
    // text nor sends the colour message.
    virtual bool OnPaint(PaintContext& dc)
    {
        (void)dc;
        return false;
    }
    // True when the hook erased the background itself (else the class brush fills the client).
    virtual bool OnEraseBkgnd(PaintContext& dc)
    {
        (void)dc;
        return false;
    }
    // After the window is gone (the last message a window receives).
    virtual void OnWindowDestroyed() {}
};

// A window as data: id, kind, style, text, visibility, enabled state, parent and children in
// z-order (first is topmost), a rectangle in virtual pixels, and what its last paint did.
class Window
{
public:
    Window(WindowKind kind, int id, uint32_t style, std::wstring text);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowKind Kind() const { return kind_; }
    int GetDlgCtrlID() const { return id_; }
    uint32_t GetStyle() const { return style_; }
    void ModifyStyle(uint32_t remove, uint32_t add);

    virtual std::wstring GetWindowText() const { return text_; }
    virtual void SetWindowText(const std::wstring& text);

    // Visible itself and every ancestor visible.
    bool IsWindowVisible() const;
    bool IsShown() const { return shown_; }
    void ShowWindow(bool show);
    // Enabled itself (a person can act on it only when its ancestors are enabled too).
    bool IsWindowEnabled() const { return enabled_; }
    void EnableWindow(bool enable);
    // Visible and enabled up to the top: a person can reach it.
    bool IsReachable() const;

    Window* GetParent() const { return parent_; }
    const std::vector<Window*>& Children() const { return children_; }
    // The dialog (or page) this control belongs to, itself for a dialog.
    Dialog* OwnerDialog() const;
    Window* TopLevel();

    // Rectangles: in the parent's client coordinates, and on the screen.
    Rect GetRect() const { return rect_; }
    Rect GetWindowRect() const;
    Rect GetClientRect() const { return {0, 0, rect_.Width(), rect_.Height()}; }
    void MoveWindow(const Rect& inParent, bool repaint = true);
    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;
    // Z-order among the siblings: place this window just below insertAfter (null: topmost).
    void SetZOrderAfter(Window* insertAfter);

    void SetFocus();
    static Window* GetFocus();
    void SetCapture();
    static void ReleaseCapture();
    static Window* GetCapture();

    void Invalidate(bool erase = true);
    // Paints now when invalid (the immediate repaint).
    void UpdateWindow();
    bool IsInvalid() const { return invalid_; }
    int InvalidateCount() const { return invalidateCount_; }
    int EraseCount() const { return eraseCount_; }
    int PaintCount() const { return paintCount_; }
    const PaintRecord& LastPaint() const { return lastPaint_; }

    void Attach(WindowHook* hook);
    void Detach();
    WindowHook* Hook() const { return hook_; }

    // The colours when no hook answers the colour message; answers the background brush. A hook
    // that declines the message hands it here.
    std::optional<ColorRef> DefaultColors(PaintContext& dc) const;
    // The background brush of the window's class (the dialog face).
    ColorRef ClassBrush() const;

    // Shared flag that turns false when the window object goes, so callers that run handlers
    // can tell whether the window survived them.
    std::shared_ptr<const bool> LifeToken() const { return life_; }

    // Paints every invalid, visible window below this one (this one included).
    void PaintInvalid();
    // A person pressed the left button on the window (client coordinates).
    virtual void PressLeftButton(Point client);
    // The mouse pointer came over the window: the hook may set its cursor, else the arrow.
    void PointerOver();
    // Sent by the platform when the focus arrives or leaves; other is the window on the other side.
    virtual void FocusGained(Window* previous) { (void)previous; }
    virtual void FocusLost(Window* next) { (void)next; }
    // Whether a click gives this window the focus.
    virtual bool TakesFocus() const { return false; }

protected:
    void AddChild(Window* child);
    void RemoveChild(Window* child);
    // Runs one paint: the colour message and the control's own drawing.
    virtual void Paint(PaintContext& dc);
    virtual void EnableChanged(bool enabled);
    // The size changed (a move of the window to a rectangle of another size).
    virtual void SizeChanged(int width, int height)
    {
        (void)width;
        (void)height;
    }
    friend class Dialog;

private:
    void Erase(PaintContext& dc);

    WindowKind kind_;
    int id_;
    uint32_t style_;
    std::wstring text_;
    bool shown_ = true;
    bool enabled_ = true;
    Window* parent_ = nullptr;
    std::vector<Window*> children_;
    Rect rect_;
    bool invalid_ = false;
    bool erasePending_ = false;
    int invalidateCount_ = 0;
    int eraseCount_ = 0;
    int paintCount_ = 0;
    PaintRecord lastPaint_;
    WindowHook* hook_ = nullptr;
    ModuleState* hookModule_ = nullptr;
    std::shared_ptr<bool> life_;
};

// Where the last mouse message happened, on the screen (the message position).
Point GetMessagePos();
void SetMessagePos(Point screen);
Point GetCursorPos();

// The desktop the windows live on, in virtual pixels.
Rect GetDesktopRect();
void SetDesktopSize(int width, int height);

// Lets the message loop go idle: every invalid visible window of every top-level window paints.
void RunIdle();

// Every top-level window that exists, topmost first.
std::vector<Window*> TopLevelWindows();

} // namespace plat
