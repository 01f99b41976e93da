// Walks every token of an arbitrary text, finds them again by index, and asks for arbitrary
// indexes from arbitrary positions: no read may leave the text, nor the resume pair.
#include "Framework/Text/TokenCursor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckCursor(const CTokenCursor& cursor, const std::string& token)
{
    Require(cursor.nextPosition <= cursor.length);
    Require(cursor.lastStart < cursor.length || cursor.length == 0);
    Require(token.size() <= cursor.length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes pick a position and an index for the random lookups.
    const uint32_t position = data[0];
    const uint32_t wanted = data[1];
    // An exact copy so any read past the end is caught.
    std::vector<char> text(data + 2, data + size);
    CTokenCursor cursor(text.data(), static_cast<uint32_t>(text.size()));

    std::string token;
    uint32_t count = 0;
    if (NextToken(0, cursor, 0, 0, token))
        do
        {
            CheckCursor(cursor, token);
            Require(cursor.lastIndex == count);
            ++count;
        } while (NextTokenAfterLast(cursor, token));
    Require(count <= text.size());

    // Any token found by walking is found again by index from where the walk stopped.
    if (count > 0)
    {
        const uint32_t index = wanted % count;
        Require(NextToken(cursor.nextPosition, cursor, index, cursor.nextIndex, token));
        Require(cursor.lastIndex == index);
        CheckCursor(cursor, token);
    }
    // An arbitrary position and index may find anything, but stay inside the text.
    NextToken(position, cursor, wanted, wanted / 2, token);
    CheckCursor(cursor, token);
    return 0;
}
