#include "plat/Shell.h"

#include "plat/Record.h"
#include "plat/User.h"

namespace plat
{

namespace
{
bool g_handCursorAvailable = true;
Cursor g_cursor = Cursor::Arrow;
} // namespace

void Beep(uint32_t type)
{
    Recorded().beeps.push_back(type);
    if (User* user = CurrentUser())
        user->HearBeep();
}

bool OpenLink(const std::wstring& link)
{
    if (link.empty())
        return false;
    Recorded().links.push_back(link);
    User* user = CurrentUser();
    return user && user->AnswerOpenLink(link);
}

bool LoadHandCursor()
{
    return g_handCursorAvailable;
}

void SetHandCursorAvailable(bool available)
{
    g_handCursorAvailable = available;
}

void SetCursor(Cursor cursor)
{
    g_cursor = cursor;
}

Cursor CurrentCursor()
{
    return g_cursor;
}

} // namespace plat
