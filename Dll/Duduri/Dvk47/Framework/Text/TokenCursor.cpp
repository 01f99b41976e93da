#include "Framework/Text/TokenCursor.h"

#include "plat/CharClass.h"
#include "plat/Memory.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

bool IsPunctuation(char c)
{
    return c != '\0' && std::strchr("(),=[]{}", c) != nullptr;
}

// Letters and digits as the "C" locale classifies them, whatever locale the host set.
bool IsWordChar(char c)
{
    return plat::IsAlnum(c) || c == '&' || c == '_' || c == '|';
}

uint32_t WordEnd(const CTokenCursor& cursor, uint32_t position)
{
    while (position < cursor.length && IsWordChar(cursor.text[position]))
        ++position;
    return position;
}

// Just past the closing quote of the string opened at `open`, or the text end.
uint32_t QuotedEnd(const CTokenCursor& cursor, uint32_t open)
{
    uint32_t position = open + 1;
    while (position < cursor.length && cursor.text[position] != '"')
        ++position;
    return std::min(position + 1, cursor.length);
}

// Just past the token that starts at position, or 0 when the byte there only separates.
uint32_t TokenEnd(const CTokenCursor& cursor, uint32_t position)
{
    const char c = cursor.text[position];
    if (c == '"')
        return QuotedEnd(cursor, position);
    if (IsWordChar(c))
        return WordEnd(cursor, position);
    return IsPunctuation(c) ? position + 1 : 0;
}

// A quoted string's text lies between its quotes and is copied as a C string would be: a zero
// byte ends it.
std::string TokenText(const CTokenCursor& cursor, uint32_t start, uint32_t end)
{
    if (cursor.text[start] != '"')
        return std::string(cursor.text + start, end - start);
    const bool closed = end - start >= 2 && cursor.text[end - 1] == '"';
    std::string text(cursor.text + start + 1, end - start - 1 - (closed ? 1 : 0));
    return text.substr(0, text.find('\0'));
}

} // namespace

CTokenCursor::CTokenCursor(const char* text_, uint32_t length_) : length(text_ ? length_ : 0), text(text_) {}

CTokenCursor CTokenCursor::AdoptHostText(void* data, int32_t size)
{
    CTokenCursor cursor(static_cast<const char*>(data), size > 0 ? static_cast<uint32_t>(size) : 0);
    cursor.ownsText = data != nullptr;
    return cursor;
}

CTokenCursor::~CTokenCursor()
{
    ReleaseTextBuffer(*this);
}

CTokenCursor::CTokenCursor(CTokenCursor&& other) noexcept
    : ownsText(std::exchange(other.ownsText, false)), length(std::exchange(other.length, 0)),
      text(std::exchange(other.text, nullptr)), lastStart(other.lastStart), lastIndex(other.lastIndex),
      nextPosition(other.nextPosition), nextIndex(other.nextIndex)
{
}

CTokenCursor& CTokenCursor::operator=(CTokenCursor&& other) noexcept
{
    if (this != &other)
    {
        ReleaseTextBuffer(*this);
        ownsText = std::exchange(other.ownsText, false);
        length = std::exchange(other.length, 0);
        text = std::exchange(other.text, nullptr);
        lastStart = other.lastStart;
        lastIndex = other.lastIndex;
        nextPosition = other.nextPosition;
        nextIndex = other.nextIndex;
    }
    return *this;
}

bool NextToken(uint32_t position, CTokenCursor& cursor, uint32_t wanted, uint32_t indexAtPosition,
               std::string& token)
{
    uint32_t index = indexAtPosition;
    if (wanted < index)
    {
        position = 0;
        index = 0;
    }
    token.clear();
    while (cursor.text && position < cursor.length)
    {
        const uint32_t end = TokenEnd(cursor, position);
        if (end == 0)
        {
            ++position;
            continue;
        }
        if (index == wanted)
        {
            cursor.lastStart = position;
            cursor.lastIndex = index;
            token = TokenText(cursor, position, end);
            cursor.nextPosition = end;
            cursor.nextIndex = index + 1;
            return true;
        }
        // Skipping a word moves the resume point past it (a quote or a sign does not).
        if (IsWordChar(cursor.text[position]))
        {
            cursor.nextPosition = end;
            cursor.nextIndex = index + 1;
        }
        position = end;
        ++index;
    }
    return false;
}

bool NextTokenAfterLast(CTokenCursor& cursor, std::string& token)
{
    return NextToken(cursor.nextPosition, cursor, cursor.lastIndex + 1, cursor.nextIndex, token);
}

int TestEqualsToken(const std::string& token)
{
    return token == "=" ? 0 : 1;
}

void ReleaseTextBuffer(CTokenCursor& cursor)
{
    if (cursor.ownsText)
        plat::HostFree(const_cast<char*>(cursor.text));
    cursor.ownsText = false;
    cursor.text = nullptr;
    cursor.length = 0;
}
