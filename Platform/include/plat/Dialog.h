#pragma once

#include "plat/Window.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat
{

class DataExchange;
class ModuleState;

// One notification from a control to its dialog (WM_COMMAND and WM_NOTIFY in one record).
// The fields past `from` are filled by the codes that carry them.
struct Notification
{
    uint32_t code = 0;
    int id = 0;
    Window* from = nullptr;
    int item = -1;    // list row, tab index
    int subItem = -1; // list column
    Point point;      // NM_CLICK, NM_DBLCLK, LVN_BEGINDRAG: in the control's client coordinates
    int delta = 0;    // UDN_DELTAPOS: negative is up
    int pos = 0;      // UDN_DELTAPOS: position before the change
    uint32_t oldState = 0, newState = 0, changed = 0; // LVN_ITEMCHANGED
    uint32_t drawStage = 0;                           // NM_CUSTOMDRAW
    uint32_t itemState = 0;                           // NM_CUSTOMDRAW: CDIS_ bits
    uintptr_t itemData = 0;
    ColorRef textColor = 0;   // NM_CUSTOMDRAW: the handler may change it
    ColorRef textBkColor = 0; // NM_CUSTOMDRAW: the handler may change it
    Window* other = nullptr;  // CBN_KILLFOCUS: the window that receives the focus
};

// WM_HELP: the control that asked and where the mouse was (screen coordinates).
struct HelpInfo
{
    int controlId = 0;
    Window* control = nullptr;
    Point mousePos;
};

struct MinMaxInfo
{
    Point maxSize;
    Point maxPosition;
    Point minTrackSize;
    Point maxTrackSize;
};

using NotifyHandler = std::function<intptr_t(Notification&)>;

// A dialog built from a template of the current module's bundle. A module derives from it,
// overrides the steps it needs and declares its message map in its constructor:
//
//   CZorPeakHoldDialog(...) : plat::Dialog(1014, parent)
//   {
//       Map(plat::NM_CUSTOMDRAW, 1089, &CZorPeakHoldDialog::OnDrawDuration);
//       Map(plat::BN_CLICKED, 1083, &CZorPeakHoldDialog::OnClickedTuning);
//   }
//
// The platform calls every step and handler inside the module scope of the module that
// constructed the dialog, so resources and nested dialogs resolve to that module.
class Dialog : public Window
{
public:
    explicit Dialog(uint32_t templateId, Window* parent = nullptr);
    ~Dialog() override;

    uint32_t TemplateId() const { return templateId_; }
    ModuleState* Module() const { return module_; }
    Window* Owner() const { return owner_; }

    // Modal run: IDOK, IDCANCEL, the code given to EndDialog, or -1 when the template is missing.
    // The owner is disabled for the run: the parent's top-level window, or for no parent (or the
    // host's main window) the innermost modal dialog running, else the main window.
    int DoModal();
    // Modeless pop-up owned by owner (else the constructor's parent): hidden and disabled until
    // shown and enabled. False when the template is missing or the window exists already.
    bool Create(Window* owner = nullptr);
    // Child dialog placed in a parent window (a page): hidden until shown, enabled.
    bool CreateChild(Window* parent);
    void DestroyWindow();
    // Modal: ends the run with result once the current handler returns. Modeless: hides.
    void EndDialog(int result);

    // The window exists (between creation and destruction).
    bool Exists() const { return exists_; }
    bool IsModalRunning() const { return modalRunning_; }
    // EndDialog was called on the open modal run.
    bool IsEnding() const { return ending_; }
    int Result() const { return result_; }

    // Runs DoDataExchange; false when a value was refused (the dialog stays as it is).
    bool UpdateData(bool saveAndValidate = true);

    Window* GetDlgItem(int id) const;
    // The template's controls in template order.
    std::vector<Window*> Controls() const;
    // The control of that id and kind, or null.
    template <class T>
    T* Find(int id) const
    {
        return dynamic_cast<T*>(GetDlgItem(id));
    }
    // The control of that id and kind; a stand-in nobody sees when the template lacks it, so a
    // template fault never brings the host down.
    template <class T>
    T& Item(int id);

    void SetDlgItemText(int id, const std::wstring& text);
    std::wstring GetDlgItemText(int id) const;
    void CheckDlgButton(int id, int state);
    int IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    void GotoDlgCtrl(Window* control);

    // Vertical scrolling of the dialog's contents.
    void SetScrollInfo(int minPos, int maxPos, int page, int pos);
    int GetScrollPos() const { return scrollPos_; }
    int ScrollMax() const { return scrollMax_; }
    int ScrollPage() const { return scrollPage_; }
    // Moves every child by (dx, dy).
    void ScrollWindow(int dx, int dy);

    // Runs f in the module scope of the module that constructed the dialog.
    void RunInModule(const std::function<void()>& f);

    // Message entry points, the platform's SendMessage: each runs in the dialog's module scope.
    intptr_t SendNotify(Notification& n);
    void SendCommand(int id, uint32_t code = 0);
    bool SendHelp(const HelpInfo& info);
    void SendMouseMove(Point client);
    void SendLButtonUp(Point client);
    void SendSetFocus();
    void SendSizing(int edge, Rect& rect);
    void SendSize(int width, int height);
    void SendVScroll(int code, int pos);
    void SendGetMinMaxInfo(MinMaxInfo& info);
    static MinMaxInfo DefaultLimits();

    bool TakesFocus() const override { return false; }
    void FocusGained(Window* previous) override;
    void SizeChanged(int width, int height) override;

protected:
    Dialog(WindowKind kind, uint32_t templateId, Window* parent);

    void Map(uint32_t code, int id, NotifyHandler handler);
    template <class D>
    void Map(uint32_t code, int id, void (D::*handler)())
    {
        D* self = static_cast<D*>(this);
        Map(code, id,
            [self, handler](Notification&) -> intptr_t
            {
                (self->*handler)();
                return 0;
            });
    }
    template <class D>
    void Map(uint32_t code, int id, intptr_t (D::*handler)(Notification&))
    {
        D* self = static_cast<D*>(this);
        Map(code, id, [self, handler](Notification& n) { return (self->*handler)(n); });
    }
    template <class D>
    void Map(uint32_t code, int id, void (D::*handler)(Notification&))
    {
        D* self = static_cast<D*>(this);
        Map(code, id,
            [self, handler](Notification& n) -> intptr_t
            {
                (self->*handler)(n);
                return 0;
            });
    }

    // TRUE: the platform focuses the first control that takes the focus; FALSE: the dialog set it.
    // Default: loads the controls from the members (the data exchange), before the dialog shows.
    virtual bool OnInitDialog();
    // Data exchange, then the end with IDOK; nothing when the exchange refuses a value.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange& dx) { (void)dx; }
    // After the window is gone; a modeless dialog may delete itself here.
    virtual void PostNcDestroy() {}
    virtual void OnDestroy() {}
    // Default: a child dialog hands the request to its parent's dialog; a top-level one answers FALSE.
    virtual bool OnHelpInfo(const HelpInfo& info);
    virtual void OnMouseMove(Point client) { (void)client; }
    virtual void OnLButtonUp(Point client) { (void)client; }
    virtual void OnSetFocus();
    virtual void OnSizing(int edge, Rect& rect)
    {
        (void)edge;
        (void)rect;
    }
    virtual void OnSize(int width, int height)
    {
        (void)width;
        (void)height;
    }
    virtual void OnVScroll(int code, int pos)
    {
        (void)code;
        (void)pos;
    }
    virtual void OnGetMinMaxInfo(MinMaxInfo& info) { (void)info; }

    // Builds the window's controls; a property sheet builds its own.
    virtual bool BuildWindow();
    void AdoptControl(std::unique_ptr<Window> control);

private:
    template <class F>
    auto InScope(F&& f) -> decltype(f());
    bool CreateWindowFor(Window* parent, Window* owner);
    bool Initialise();
    bool StartHidden(bool enabled);
    void RunModal(bool focusDefault);
    void DestroyPages();
    void TearDown();
    Window* FirstFocusable() const;
    Window* StandIn(int id, std::unique_ptr<Window> make);

    uint32_t templateId_;
    Window* requestedParent_;
    Window* owner_ = nullptr;
    ModuleState* module_;
    bool exists_ = false;
    bool modalRunning_ = false;
    bool ending_ = false;
    int result_ = 0;
    int scrollPos_ = 0;
    int scrollMax_ = 0;
    int scrollPage_ = 0;
    std::map<std::pair<uint32_t, int>, NotifyHandler> map_;
    std::vector<std::unique_ptr<Window>> controls_;
    std::vector<std::unique_ptr<Window>> standIns_;
};

template <class T>
T& Dialog::Item(int id)
{
    if (T* found = Find<T>(id))
        return *found;
    return static_cast<T&>(*StandIn(id, std::make_unique<T>(id, 0u, std::wstring())));
}

// The open dialogs, most recently created first; the one of a template id, or null.
std::vector<Dialog*> OpenDialogs();
Dialog* FindOpenDialog(uint32_t templateId);

} // namespace plat
