#include "SenInstance.h"

#include "Framework/Host/TextListRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/NumberedTag.h"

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
        const std::optional<std::string> tag = NumberedTag(name, format, categories);
        if (!tag)
            return false;
        TagAllTexts(*this, name, *tag);
    }
    return true;
}
