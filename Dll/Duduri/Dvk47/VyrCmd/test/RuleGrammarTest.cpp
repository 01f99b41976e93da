#include "RuleGrammar.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vyrcmd;

namespace
{

// Numbers only, plus the names of two Calibset objects.
bool Resolve(const std::string& item, uint32_t& value)
{
    if (item == "OBJ_A")
        value = 0x10001;
    else if (item == "OBJ_B")
        value = 0x20000;
    else if (!item.empty() && std::isdigit(static_cast<unsigned char>(item[0])))
        value = static_cast<uint32_t>(std::strtoul(item.c_str(), nullptr, 0));
    else
        return false;
    return true;
}

// The host knows every name but those starting with "X".
bool Known(const std::string& name)
{
    return name.empty() || name[0] != 'X';
}

const RuleNameFilter kFilter{Known, Known, Known};

bool Parse(const std::string& text, RuleItems& items)
{
    CTokenCursor cursor(text.c_str(), static_cast<uint32_t>(text.size() + 1));
    return ParseRuleTokens(cursor, Resolve, kFilter, items);
}

TEST(RuleGrammar, ConditionsThenNamesMakeOneItem)
{
    RuleItems items;
    ASSERT_TRUE(Parse("CN0 = 0x2808 FNC = F1 FNC = XF FNC = F2\nCN1 = 5 SUP = S1 DAT = D1", items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].conditionMasks[CN0], 0x2808u);
    EXPECT_EQ(items[0].fncNames, (std::vector<std::string>{"F1", "F2"}));
    EXPECT_TRUE(items[0].supNames.empty());
    EXPECT_EQ(items[1].conditionMasks[CN0], 0u);
    EXPECT_EQ(items[1].conditionMasks[CN1], 5u);
    EXPECT_EQ(items[1].supNames, (std::vector<std::string>{"S1"}));
    EXPECT_EQ(items[1].datNames, (std::vector<std::string>{"D1"}));
}

TEST(RuleGrammar, ValueListsCombineAndReplace)
{
    RuleItems items;
    ASSERT_TRUE(Parse("CN0 = 1|2 CNI = OBJ_A|OBJ_B CN3 = 1 CN3 = 4 DAT = D", items));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].conditionMasks[CN0], 3u);
    EXPECT_EQ(items[0].conditionMasks[CNI], 0x30001u);
    EXPECT_EQ(items[0].conditionMasks[CN3], 4u);
}

TEST(RuleGrammar, EmptyTextGivesNoItems)
{
    RuleItems items(1);
    EXPECT_TRUE(Parse("", items));
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(Parse(" \t\n", items));
    EXPECT_TRUE(items.empty());
}

TEST(RuleGrammar, TextsOutsideTheGrammarFailWithNoItems)
{
    // After a good item too: a failure deletes every item made so far.
    for (const char* text :
         {"FNC = F1", "CN0 = 1", "CN0 = 1 FOO = X", "CN0 = 1 FNC X",
          "CN0 = 1 FNC =", "CN5 = 1 DAT = D CN0 = 1 SUP = S CN1 = 2", "CN0 1 FNC = F",
          "CN0 = UNKNOWN FNC = F", "CN5 = 1 DAT = D CN0 = 1||2 FNC = F", "CN5 = 1 DAT = D CNJ = 1 FNC = F"})
    {
        RuleItems items;
        EXPECT_FALSE(Parse(text, items)) << text;
        EXPECT_TRUE(items.empty()) << text;
    }
}

CRuleItem Item(std::initializer_list<std::pair<RuleCondition, uint32_t>> words)
{
    CRuleItem item(RULE_CONDITION_COUNT);
    for (const auto& [word, value] : words)
        item.conditionMasks[word] = value;
    return item;
}

TEST(RuleEvaluation, GroupsNeedAConfiguredCode)
{
    RuleContext context;
    context.configuredCodes = {0x2808, 0x1000};
    EXPECT_FALSE(RuleItemHolds(Item({}), context));
    EXPECT_TRUE(RuleItemHolds(Item({{CN1, 0x2808}}), context));
    EXPECT_TRUE(RuleItemHolds(Item({{CN0, 0x2000}, {CN2, 0x1000}}), context));
    EXPECT_FALSE(RuleItemHolds(Item({{CN0, 0x2000}}), context));
    EXPECT_TRUE(RuleItemHolds(Item({{CN8, 0x1000}}), context));
    // Required and excluded codes.
    EXPECT_FALSE(RuleItemHolds(Item({{CN0, 0x2808}, {CN3, 0x2000}}), context));
    EXPECT_TRUE(RuleItemHolds(Item({{CN0, 0x2808}, {CN3, 0x1000}}), context));
    EXPECT_FALSE(RuleItemHolds(Item({{CN0, 0x2808}, {CND, 0x1000}}), context));
    EXPECT_TRUE(RuleItemHolds(Item({{CN0, 0x2808}, {CNC, 0x2000}}), context));
    // Group B decides alone when group A fails.
    EXPECT_TRUE(RuleItemHolds(Item({{CN0, 0x2808}, {CNC, 0x1000}, {CN6, 0x1000}}), context));
    EXPECT_FALSE(RuleItemHolds(Item({{CN6, 0x1000}, {CNF, 0x2808}}), context));
    EXPECT_FALSE(RuleItemHolds(Item({{CN6, 0x1000}, {CN9, 0x3000}}), context));
}

TEST(RuleEvaluation, MeasurementClassesAndBankBits)
{
    RuleContext context;
    context.configuredCodes = {0x2808};
    context.measurementClasses = {{0x10001, 0x8}, {0x10002, 0}};
    // A measurement of the table must meet the mask; one it does not list passes any non-zero mask.
    EXPECT_TRUE(RuleItemHolds(Item({{CN0, 0x2808}, {CN4, 0x10001}, {CN5, 0x18}}), context));
    EXPECT_FALSE(RuleItemHolds(Item({{CN0, 0x2808}, {CN4, 0x10001}, {CN5, 0x4}}), context));
    EXPECT_FALSE(RuleItemHolds(Item({{CN0, 0x2808}, {CN4, 0x10002}, {CN5, 0xFFFF}}), context));
    EXPECT_TRUE(RuleItemHolds(Item({{CN0, 0x2808}, {CN4, 0x99999}, {CN5, 0x1}}), context));
    EXPECT_FALSE(RuleItemHolds(Item({{CN0, 0x2808}, {CN4, 0x99999}}), context));
    EXPECT_TRUE(RuleItemHolds(Item({{CN6, 0x2808}, {CNA, 0x10001}, {CNB, 0x8}}), context));
    EXPECT_FALSE(RuleItemHolds(Item({{CN6, 0x2808}, {CNA, 0x10001}, {CNB, 0x4}}), context));
    // The common measurement test.
    EXPECT_FALSE(RuleItemHolds(Item({{CN0, 0x2808}, {CNG, 0x10001}, {CNH, 0x4}}), context));
    EXPECT_TRUE(RuleItemHolds(Item({{CN0, 0x2808}, {CNG, 0x10001}, {CNH, 0x8}}), context));
    // Every bank bit asked must be present.
    EXPECT_TRUE(RuleItemHolds(Item({{CN0, 0x2808}, {CNI, 0}}), context));
    context.bankValue = 2;
    EXPECT_FALSE(RuleItemHolds(Item({{CN0, 0x2808}, {CNI, 3}}), context));
    context.bankValue = 7;
    EXPECT_TRUE(RuleItemHolds(Item({{CN0, 0x2808}, {CNI, 3}}), context));
}

} // namespace
