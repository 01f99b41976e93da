#pragma once

#include "Framework/Text/TokenCursor.h"
#include "Framework/Text/ValueList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One item of a rule text: its condition masks (0 = not given), one per condition keyword of the
// module's grammar in keyword order, and the names whose use it decides, in text order.
struct CRuleItem
{
    explicit CRuleItem(size_t conditionCount = 0) : conditionMasks(conditionCount, 0) {}

    std::vector<uint32_t> conditionMasks;
    std::vector<std::string> fncNames; // host functions
    std::vector<std::string> supNames; // supplementary host items
    std::vector<std::string> datNames; // Calibset data items, sent to the machine on connection
};

using RuleItems = std::vector<CRuleItem>;

// Which names the host knows; a name it does not know is dropped without error. A keyword
// without a test is not in the module's grammar: a text using it is rejected.
struct RuleNameFilter
{
    std::function<bool(const std::string&)> fnc;
    std::function<bool(const std::string&)> sup;
    std::function<bool(const std::string&)> dat;
};

// Reads the items of the text under the cursor: each one or more condition clauses
// ("CNx = value|value", the keyword one of `keywords`, its word the keyword's position) followed
// by one or more name clauses ("FNC = name", "SUP = ...", "DAT = ..."). False, with items left
// empty, for a text outside that grammar or one ending on a condition; an empty text
// gives no items. A new item's condition masks start from `defaults` (by keyword position; 0
// where it gives none).
bool ParseRuleTokens(CTokenCursor& cursor, const std::vector<std::string>& keywords,
                     const ValueItemResolver& resolve, const RuleNameFilter& known, RuleItems& items,
                     const std::vector<uint32_t>& defaults = {});
