#pragma once

#include <cstdint>
#include <string>

namespace plat
{

// The system beep (type 0 is the simple beep); goes to the user and is recorded.
void Beep(uint32_t type = 0);

// Opens a link with the shell's "open" verb. Nothing is ever run: the link is recorded and the
// user answers whether it opened (no user installed: it fails).
bool OpenLink(const std::wstring& link);

enum class Cursor
{
    Arrow,
    Hand,
};

// The system's own hand cursor, when it can be had (no program is loaded for it).
bool LoadHandCursor();
// For tests: whether LoadHandCursor succeeds (it does until told otherwise).
void SetHandCursorAvailable(bool available);

// The mouse cursor last set.
void SetCursor(Cursor cursor);
Cursor CurrentCursor();

} // namespace plat
