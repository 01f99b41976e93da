#include "plat/Window.h"

#include "InModule.h"
#include "WindowSystem.h"
#include "plat/Dialog.h"
#include "plat/ModuleState.h"
#include "plat/Shell.h"

#include <algorithm>

namespace plat
{

Window::Window(WindowKind kind, int id, uint32_t style, std::wstring text)
    : kind_(kind), id_(id), style_(style), text_(std::move(text)), rect_{0, 0, 100, 24},
      life_(std::make_shared<bool>(true))
{
}

Window::~Window()
{
    *life_ = false;
    if (hook_)
    {
        WindowHook* hook = hook_;
        hook_ = nullptr;
        detail::InModule(hookModule_, [hook] { hook->OnWindowDestroyed(); });
    }
    for (Window* child : children_)
        child->parent_ = nullptr;
    if (parent_)
        parent_->RemoveChild(this);
    detail::RemoveTopLevel(this);
    detail::Forget(this);
}

void Window::ModifyStyle(uint32_t remove, uint32_t add)
{
    style_ = (style_ & ~remove) | add;
}

void Window::SetWindowText(const std::wstring& text)
{
    text_ = text;
    Invalidate();
}

bool Window::IsWindowVisible() const
{
    for (const Window* w = this; w; w = w->parent_)
        if (!w->shown_)
            return false;
    return true;
}

void Window::ShowWindow(bool show)
{
    if (shown_ == show)
        return;
    shown_ = show;
    if (!show)
        return;
    std::vector<Window*> pending{this};
    while (!pending.empty())
    {
        Window* w = pending.back();
        pending.pop_back();
        w->Invalidate();
        pending.insert(pending.end(), w->children_.begin(), w->children_.end());
    }
}

void Window::EnableWindow(bool enable)
{
    if (enabled_ == enable)
        return;
    enabled_ = enable;
    EnableChanged(enable);
}

void Window::EnableChanged(bool enabled)
{
    if (hook_)
    {
        WindowHook* hook = hook_;
        detail::InModule(hookModule_, [hook, enabled] { hook->OnEnable(enabled); });
    }
    Invalidate();
}

bool Window::IsReachable() const
{
    for (const Window* w = this; w; w = w->parent_)
    {
        if (!w->shown_ || !w->enabled_)
            return false;
        if (const auto* dialog = dynamic_cast<const Dialog*>(w); dialog && !dialog->Exists())
            return false;
    }
    return true;
}

Dialog* Window::OwnerDialog() const
{
    for (const Window* w = this; w; w = w->parent_)
        if (auto* dialog = dynamic_cast<Dialog*>(const_cast<Window*>(w)))
            return dialog;
    return nullptr;
}

Window* Window::TopLevel()
{
    Window* w = this;
    while (w->parent_)
        w = w->parent_;
    return w;
}

Rect Window::GetWindowRect() const
{
    const Point origin = ClientToScreen({0, 0});
    return {origin.x, origin.y, origin.x + rect_.Width(), origin.y + rect_.Height()};
}

void Window::MoveWindow(const Rect& inParent, bool repaint)
{
    const bool resized = inParent.Width() != rect_.Width() || inParent.Height() != rect_.Height();
    rect_ = inParent;
    if (repaint)
        Invalidate();
    if (resized)
        SizeChanged(rect_.Width(), rect_.Height());
}

Point Window::ClientToScreen(Point p) const
{
    for (const Window* w = this; w; w = w->parent_)
    {
        p.x += w->rect_.left;
        p.y += w->rect_.top;
    }
    return p;
}

Point Window::ScreenToClient(Point p) const
{
    const Point origin = ClientToScreen({0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

void Window::SetZOrderAfter(Window* insertAfter)
{
    std::vector<Window*>& list = parent_ ? parent_->children_ : detail::System().topLevels;
    auto self = std::find(list.begin(), list.end(), this);
    if (self == list.end() || insertAfter == this)
        return;
    list.erase(self);
    auto after = std::find(list.begin(), list.end(), insertAfter);
    list.insert(after == list.end() ? list.begin() : after + 1, this);
}

void Window::SetFocus()
{
    detail::WindowSystem& system = detail::System();
    Window* previous = system.focus;
    if (previous == this)
        return;
    system.focus = this;
    const auto self = life_;
    if (previous)
    {
        const auto previousLife = previous->LifeToken();
        previous->FocusLost(this);
        if (!*previousLife)
            previous = nullptr;
    }
    if (*self && system.focus == this)
        FocusGained(previous);
}

Window* Window::GetFocus()
{
    return detail::System().focus;
}

void Window::SetCapture()
{
    detail::System().capture = this;
}

void Window::ReleaseCapture()
{
    detail::System().capture = nullptr;
}

Window* Window::GetCapture()
{
    return detail::System().capture;
}

void Window::Invalidate(bool erase)
{
    invalid_ = true;
    ++invalidateCount_;
    if (!erase)
        return;
    erasePending_ = true;
    ++eraseCount_;
}

void Window::UpdateWindow()
{
    if (!invalid_ || !IsWindowVisible())
        return;
    invalid_ = false;
    ++paintCount_;
    lastPaint_ = PaintRecord{};
    PaintContext dc(lastPaint_);
    if (erasePending_)
    {
        erasePending_ = false;
        Erase(dc);
    }
    Paint(dc);
}

void Window::Erase(PaintContext& dc)
{
    bool own = false;
    if (hook_)
    {
        WindowHook* hook = hook_;
        detail::InModule(hookModule_, [hook, &dc, &own] { own = hook->OnEraseBkgnd(dc); });
    }
    if (!own)
        dc.FillRect(GetClientRect(), ClassBrush());
}

ColorRef Window::ClassBrush() const
{
    return GetSysColor(COLOR_BTNFACE);
}

void Window::PaintInvalid()
{
    if (!shown_)
        return;
    const auto self = life_;
    UpdateWindow();
    if (!*self)
        return;
    std::vector<std::pair<Window*, std::shared_ptr<const bool>>> children;
    for (Window* child : children_)
        children.emplace_back(child, child->LifeToken());
    for (auto& [child, life] : children)
        if (*life && *self)
            child->PaintInvalid();
}

void Window::Paint(PaintContext& dc)
{
    if (!hook_)
    {
        lastPaint_.brush = DefaultColors(dc);
        return;
    }
    WindowHook* hook = hook_;
    PaintRecord& record = lastPaint_;
    detail::InModule(hookModule_,
                     [hook, &dc, &record]
                     {
                         if (!hook->OnPaint(dc))
                             record.brush = hook->OnCtlColor(dc);
                     });
}

std::optional<ColorRef> Window::DefaultColors(PaintContext& dc) const
{
    dc.SetTextColor(GetSysColor(enabled_ ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    return GetSysColor(COLOR_BTNFACE);
}

void Window::PressLeftButton(Point client)
{
    if (!hook_)
        return;
    WindowHook* hook = hook_;
    detail::InModule(hookModule_, [hook, client] { hook->OnLButtonDown(client); });
}

void Window::PointerOver()
{
    bool own = false;
    if (hook_)
    {
        WindowHook* hook = hook_;
        detail::InModule(hookModule_, [hook, &own] { own = hook->OnSetCursor(); });
    }
    if (!own)
        SetCursor(Cursor::Arrow);
}

void Window::Attach(WindowHook* hook)
{
    hook_ = hook;
    hookModule_ = CurrentModuleState();
    Invalidate();
}

void Window::Detach()
{
    hook_ = nullptr;
    hookModule_ = nullptr;
}

void Window::AddChild(Window* child)
{
    child->parent_ = this;
    children_.push_back(child);
}

void Window::RemoveChild(Window* child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    child->parent_ = nullptr;
}

} // namespace plat
