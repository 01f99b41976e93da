#pragma once

#include "Framework/Text/TokenCursor.h"
#include "Framework/Text/ValueList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vyrcmd
{

// The condition keywords of a rule text, CN0 to CN9 then CNA to CNI, in the order of their words.
enum RuleCondition : size_t
{
    CN0,
    CN1,
    CN2,
    CN3,
    CN4,
    CN5,
    CN6,
    CN7,
    CN8,
    CN9,
    CNA,
    CNB,
    CNC,
    CND,
    CNE,
    CNF,
    CNG,
    CNH,
    CNI,
    RULE_CONDITION_COUNT,
};

// One item of a rule text: its conditions (0 = not given) and the names whose use it decides.
struct CRuleItem
{
    std::array<uint32_t, RULE_CONDITION_COUNT> conditions{};
    std::vector<std::string> fncNames; // host functions
    std::vector<std::string> supNames; // supplementary host items
    std::vector<std::string> datNames; // Calibset data items, sent to the machine on connection
};

using RuleItems = std::vector<CRuleItem>;

// Which names the host knows; a name it does not know is dropped without error.
struct RuleNameFilter
{
    std::function<bool(const std::string&)> fnc;
    std::function<bool(const std::string&)> sup;
    std::function<bool(const std::string&)> dat;
};

// Reads the items of the text under the cursor: each one or more condition clauses
// ("CNx = value|value") followed by one or more name clauses ("FNC = name", "SUP = ...",
// "DAT = ..."). False, with items left empty, for a text outside that grammar or one ending on a
// condition; an empty text gives no items.
bool ParseRuleTokens(CTokenCursor& cursor, const ValueItemResolver& resolve, const RuleNameFilter& known,
                     RuleItems& items);

// What an evaluation reads: the codes configured on the outputs, the class mask of each
// measurement of the inputs table, and the bank value.
struct RuleContext
{
    std::set<uint32_t> configuredCodes;
    std::map<uint32_t, uint32_t> measurementClasses;
    uint32_t bankValue = 0;
};

// Whether the item applies to the configuration.
bool RuleItemHolds(const CRuleItem& item, const RuleContext& context);

} // namespace vyrcmd
