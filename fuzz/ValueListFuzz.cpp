// Parses every clause of an arbitrary text as a value list, with a resolver that knows numbers
// and a few names: no read may leave the text and every good clause moves the cursor on.
#include "Framework/Text/ValueList.h"

#include "plat/ParseInt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

bool Resolve(const std::string& item, uint32_t& value)
{
    if (item == "ABS" || item == "TC")
    {
        value = item == "ABS" ? 0x100 : 0x200;
        return true;
    }
    const auto number = plat::ParseInt(item, plat::IntSyntax::DecimalOrHex);
    if (!number)
        return false;
    value = static_cast<uint32_t>(*number);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<char> text(data, data + size);
    CTokenCursor cursor(text.data(), static_cast<uint32_t>(text.size()));
    std::string token;
    if (!NextToken(0, cursor, 0, 0, token))
        return 0;
    // Each round consumes at least one token, so the loop ends.
    for (size_t round = 0; round <= size; ++round)
    {
        const uint32_t before = cursor.lastIndex;
        uint32_t value = 0xFFFFFFFF;
        const bool more = ParseValueList(token, cursor, Resolve, value);
        if (cursor.nextPosition > cursor.length)
            std::abort();
        if (!more)
            return 0;
        if (cursor.lastIndex <= before)
            std::abort();
    }
    std::abort();
}
