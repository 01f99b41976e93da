#include "Framework/Text/RuleText.h"

#include <algorithm>
#include <optional>

namespace
{

std::optional<size_t> ConditionOf(const std::vector<std::string>& keywords, const std::string& token)
{
    const auto found = std::find(keywords.begin(), keywords.end(), token);
    if (found == keywords.end())
        return std::nullopt;
    return static_cast<size_t>(found - keywords.begin());
}

// The list and the host's test for a name keyword, or null for any other token.
struct NameClause
{
    std::vector<std::string> CRuleItem::*names;
    const std::function<bool(const std::string&)>* known;
};

std::optional<NameClause> NameClauseOf(const std::string& token, const RuleNameFilter& filter)
{
    if (token == "FNC")
        return NameClause{&CRuleItem::fncNames, &filter.fnc};
    if (token == "SUP")
        return NameClause{&CRuleItem::supNames, &filter.sup};
    if (token == "DAT")
        return NameClause{&CRuleItem::datNames, &filter.dat};
    return std::nullopt;
}

// "= name" after a name keyword, into the last item when the host knows the name; token then
// holds the token after the clause (empty at the end of the text).
bool ParseNameClause(CTokenCursor& cursor, const NameClause& clause, RuleItems& items, std::string& token)
{
    if (items.empty())
        return false;
    NextTokenAfterLast(cursor, token);
    if (TestEqualsToken(token) != 0)
        return false;
    std::string name;
    if (!NextTokenAfterLast(cursor, name))
        return false;
    if ((*clause.known)(name))
        (items.back().*clause.names).push_back(name);
    NextTokenAfterLast(cursor, token);
    return true;
}

bool ParseItems(CTokenCursor& cursor, const std::vector<std::string>& keywords,
                const ValueItemResolver& resolve, const RuleNameFilter& known, RuleItems& items,
                const std::vector<uint32_t>& defaults)
{
    std::string token;
    if (!NextToken(0, cursor, 0, 0, token))
        return true;
    bool itemOpen = false;
    while (!token.empty())
    {
        if (const std::optional<size_t> condition = ConditionOf(keywords, token))
        {
            if (!itemOpen)
            {
                items.emplace_back(keywords.size());
                std::copy_n(defaults.begin(), std::min(defaults.size(), keywords.size()),
                            items.back().conditionMasks.begin());
            }
            itemOpen = true;
            if (!ParseValueList(token, cursor, resolve, items.back().conditionMasks[*condition]))
                return false;
            continue;
        }
        const std::optional<NameClause> clause = NameClauseOf(token, known);
        if (!clause || !*clause->known || !ParseNameClause(cursor, *clause, items, token))
            return false;
        itemOpen = false;
    }
    return true;
}

} // namespace

bool ParseRuleTokens(CTokenCursor& cursor, const std::vector<std::string>& keywords,
                     const ValueItemResolver& resolve, const RuleNameFilter& known, RuleItems& items,
                     const std::vector<uint32_t>& defaults)
{
    items.clear();
    if (ParseItems(cursor, keywords, resolve, known, items, defaults))
        return true;
    items.clear();
    return false;
}
