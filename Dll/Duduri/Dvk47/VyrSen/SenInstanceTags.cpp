#include "SenInstance.h"

#include "Framework/Host/TextListRequests.h"
#include "Framework/Host/VariableRequests.h"

#include <cstdio>
#include <optional>

using namespace vyrsen;

namespace
{

// A category of tagged variables and the tag its members get.
struct TagCategory
{
    UserList list;
    const char* format;
};

constexpr TagCategory kCommunicationTags[] = {{LST_SIC, "(WS%u) "}};
constexpr TagCategory kCategoryTags[] = {
    {LST_AAN, "(AN%u) "},
    {LST_ARS, "(AR%u) "},
    {LST_ASP, "(AS%u) "},
};

// The leading hexadecimal digits of text as a number (wrapping at 32 bits, as the host's
// conversion does); none when text does not start with one.
std::optional<uint32_t> LeadingHex(const std::string& text)
{
    uint32_t value = 0;
    size_t digits = 0;
    for (char c : text)
    {
        uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else
            break;
        value = value * 16 + digit;
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

// The tag of a name: the number behind its first (or last) "_", plus one, in the format.
std::optional<std::string> TagOf(const std::string& name, const char* format, bool afterLastSeparator)
{
    const size_t separator = afterLastSeparator ? name.rfind('_') : name.find('_');
    if (separator == std::string::npos)
        return std::nullopt;
    const std::optional<uint32_t> number = LeadingHex(name.substr(separator + 1));
    if (!number)
        return std::nullopt;
    char tag[32];
    std::snprintf(tag, sizeof tag, format, *number + 1);
    return std::string(tag);
}

} // namespace

bool CSenInstance::TagCommunicationVariables()
{
    return TagVariables(false);
}

bool CSenInstance::TagCategoryVariables()
{
    return TagVariables(true);
}

// The first category the variable belongs to, or null for an untagged one.
const char* CSenInstance::TagFormat(const std::string& name, bool categories)
{
    int32_t kind = -1;
    int32_t attr12 = 0;
    int32_t attr10 = 0;
    if (!GetVariableKind(*this, name, kind) || kind != 0 || !GetVarAttr12(*this, name, attr12) ||
        attr12 == 0 || !GetVarAttr10(*this, name, attr10) || attr10 == 0)
        return nullptr;
    int32_t id = 0;
    GetVariableId(*this, name, id);
    int32_t mask = 0;
    if (!GetCategoryMask(*this, name, mask))
        return nullptr;
    if (categories)
    {
        for (const TagCategory& c : kCategoryTags)
            if ((static_cast<uint32_t>(mask) & userLists[c.list]) != 0)
                return c.format;
        return nullptr;
    }
    const TagCategory& c = kCommunicationTags[0];
    return (static_cast<uint32_t>(mask) & userLists[c.list]) != 0 ? c.format : nullptr;
}

bool CSenInstance::TagVariables(bool categories)
{
    std::vector<std::string> names;
    GetNameList(*this, names);
    for (const std::string& name : names)
    {
        const char* format = TagFormat(name, categories);
        if (!format)
            continue;
        const std::optional<std::string> tag = TagOf(name, format, categories);
        if (!tag)
            return false;
        // A variable whose texts cannot be read keeps them: nothing is written.
        std::vector<std::string> texts;
        if (!GetAllTexts(*this, name, -1, texts))
            continue;
        for (std::string& text : texts)
            text = *tag;
        SetAllTexts(*this, name, texts);
    }
    return true;
}
