#include "DialogScope.h"
#include "plat/Constants.h"
#include "plat/Notifications.h"

// The message map and the message entry points, each run in the dialog's module scope.
namespace plat
{

void Dialog::Map(uint32_t code, int id, NotifyHandler handler)
{
    map_[{code, id}] = std::move(handler);
}

intptr_t Dialog::SendNotify(Notification& n)
{
    return InScope(
        [this, &n]() -> intptr_t
        {
            const auto entry = map_.find({n.code, n.id});
            if (entry != map_.end())
            {
                const NotifyHandler handler = entry->second;
                return handler(n);
            }
            if (n.code == BN_CLICKED && n.id == IDOK)
                OnOK();
            else if (n.code == BN_CLICKED && n.id == IDCANCEL)
                OnCancel();
            return 0;
        });
}

void Dialog::SendCommand(int id, uint32_t code)
{
    Notification n;
    n.code = code;
    n.id = id;
    n.from = GetDlgItem(id);
    SendNotify(n);
}

bool Dialog::SendHelp(const HelpInfo& info)
{
    return InScope([this, &info] { return OnHelpInfo(info); });
}

void Dialog::SendMouseMove(Point client)
{
    InScope([this, client] { OnMouseMove(client); });
}

void Dialog::SendLButtonUp(Point client)
{
    InScope([this, client] { OnLButtonUp(client); });
}

void Dialog::SendSetFocus()
{
    InScope([this] { OnSetFocus(); });
}

void Dialog::SendSizing(int edge, Rect& rect)
{
    InScope([this, edge, &rect] { OnSizing(edge, rect); });
}

void Dialog::SendSize(int width, int height)
{
    InScope([this, width, height] { OnSize(width, height); });
}

void Dialog::SendVScroll(int code, int pos)
{
    InScope([this, code, pos] { OnVScroll(code, pos); });
}

void Dialog::SendGetMinMaxInfo(MinMaxInfo& info)
{
    InScope([this, &info] { OnGetMinMaxInfo(info); });
}

} // namespace plat
