#include "Framework/Text/ValueList.h"

#include <string_view>

namespace
{

bool ResolveAll(std::string_view list, const ValueItemResolver& resolve, uint32_t& value)
{
    value = 0;
    while (!list.empty())
    {
        const size_t bar = list.find('|');
        const std::string item(list.substr(0, bar));
        list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
        uint32_t itemValue = 0;
        if (!resolve(item, itemValue))
        {
            value = 0;
            return false;
        }
        value |= itemValue;
    }
    return true;
}

} // namespace

bool ParseValueList(std::string& token, CTokenCursor& cursor, const ValueItemResolver& resolve,
                    uint32_t& value)
{
    NextTokenAfterLast(cursor, token);
    if (TestEqualsToken(token) != 0)
        return false;
    if (!NextTokenAfterLast(cursor, token))
        return false;
    if (!ResolveAll(token, resolve, value))
        return false;
    return NextTokenAfterLast(cursor, token);
}
