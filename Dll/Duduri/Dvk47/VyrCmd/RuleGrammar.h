#pragma once

#include "Framework/Text/RuleText.h"

#include <cstddef>
#include <cstdint>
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

// Reads the items of the text under the cursor with this module's condition keywords (see
// ParseRuleTokens of the framework).
bool ParseRuleTokens(CTokenCursor& cursor, const ValueItemResolver& resolve, const RuleNameFilter& known,
                     RuleItems& items);

// The condition keywords, in the order of their words.
const std::vector<std::string>& RuleKeywords();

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
