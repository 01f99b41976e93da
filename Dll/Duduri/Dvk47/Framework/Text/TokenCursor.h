#pragma once

#include <cstdint>
#include <string>

// Reads the tokens of a description text (rule texts, command descriptions) by index. The text
// usually comes from the host, so every read stays inside `length` whatever the text holds.
//
// Tokens, numbered from 0: a word (letters, digits, "&", "_", "|"), one of ( ) , = [ ] { }
// alone, or a quoted string (its text without the quotes; an unclosed one runs to the end).
// Every other byte only separates.
struct CTokenCursor
{
    CTokenCursor() = default;
    // Over a text the caller keeps alive for the cursor's life.
    CTokenCursor(const char* text, uint32_t length);
    // Takes a host reply block; it is freed with plat::HostFree on release. A size below 1
    // (no byte count) gives an empty text.
    static CTokenCursor AdoptHostText(void* data, int32_t size);

    ~CTokenCursor();
    CTokenCursor(CTokenCursor&& other) noexcept;
    CTokenCursor& operator=(CTokenCursor&& other) noexcept;
    CTokenCursor(const CTokenCursor&) = delete;
    CTokenCursor& operator=(const CTokenCursor&) = delete;

    bool ownsText = false;
    uint32_t length = 0; // bytes of the text; a host text counts its terminating zero
    const char* text = nullptr;
    uint32_t lastStart = 0;    // offset of the last token returned
    uint32_t lastIndex = 0;    // index of the last token returned
    uint32_t nextPosition = 0; // offset just past the last token returned
    uint32_t nextIndex = 0;    // index of the token that starts at nextPosition
};

// Finds the token numbered `wanted`, scanning from `position`, where the token numbered
// `indexAtPosition` starts. A wanted index below it restarts at the text start. True with the
// token's text in `token`; false (token empty) when the text has no such token.
bool NextToken(uint32_t position, CTokenCursor& cursor, uint32_t wanted, uint32_t indexAtPosition,
               std::string& token);

// The token after the last one returned: how a text is walked once its first token was read.
bool NextTokenAfterLast(CTokenCursor& cursor, std::string& token);

// 0 when the token is exactly "=", 1 otherwise.
int TestEqualsToken(const std::string& token);

// Frees the text when the cursor owns it, then leaves the cursor empty.
void ReleaseTextBuffer(CTokenCursor& cursor);
