// The scale input rules as the host drives them: the horizontal input each record picks for its
// map from the connected measurement inputs and the engine's banks, at the open and after a
// change of a watched table.

#include "BnkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bnktest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int32_t kUntouched = 0x777;

class BnkRulesTest : public BnkTest
{
protected:
    int32_t Picked() { return host.calibset.At("MAP_X").horizontalInput; }
};

TEST_F(BnkRulesTest, RecordPicksByConnectedInputsAndTheEngineBanks)
{
    const std::string three = "DAT = MAP_X DAT = VAR_A DAT = VAR_B";
    const std::string four = "DAT = MAP_X DAT = VAR_A DAT = VAR_B DAT = VAR_C";
    struct Case
    {
        std::string text;
        std::vector<std::pair<int32_t, bool>> inputs;
        std::vector<uint16_t> engine;
        int32_t picked;
    };
    const std::vector<Case> cases{
        {"CN0 = IN_A " + three, {{kInA, true}}, EngineTable(0), kVarB},
        {"CN0 = IN_A " + three, {{kInA, false}}, EngineTable(0), kVarA},
        {"CN0 = IN_A " + three, {}, EngineTable(0), kVarA},
        {"CN0 = 0 " + three, {{kInA, true}}, EngineTable(3), kVarA},
        {"CN0 = IN_A CN1 = IN_B CN2 = 2 " + four, {{kInA, true}, {kInB, true}}, EngineTable(0), kVarA},
        {"CN0 = IN_A CN1 = IN_B CN2 = 2 " + four, {{kInA, true}, {kInB, true}}, EngineTable(3), kVarC},
        {"CN0 = IN_A CN1 = IN_B CN2 = 4 " + four, {{kInA, true}, {kInB, true}}, EngineTable(3), kVarB},
        {"CN0 = IN_A CN1 = IN_B CN2 = 2 " + four, {{kInA, true}, {kInB, false}}, EngineTable(3), kVarA},
        {"CN0 = IN_A CN1 = IN_B CN2 = 2 " + four,
         {{kInA, true}, {kInB, true}},
         Sized16({0, 0, 0, 0, 0, 0, 3}),
         kUntouched},
        {"CN0 = IN_A DAT = MAP_X DAT = UNKNOWN DAT = VAR_B", {{kInA, true}}, EngineTable(0), kUntouched},
        {"CN0 = 1 DAT = MAP_X DAT = VAR_A CN0 = IN_A " + three, {{kInA, true}}, EngineTable(0), kVarB},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        host.calibset.At("TXT_BNKRULES").value = c.text;
        host.calibset.At("TAB_SENBNK").value = Sensors(c.inputs);
        host.calibset.At("TAB_CNFENG").value = c.engine;
        host.calibset.At("MAP_X").horizontalInput = kUntouched;
        bnk->Open(index, "CNF_BNK");
        EXPECT_EQ(Picked(), c.picked);
        EXPECT_THAT(Boxes(), IsEmpty());
        Forget();
        ++index;
    }
}

TEST_F(BnkRulesTest, MeasurementInputsOfAnotherClassAreNoneConnected)
{
    host.calibset.At("TAB_SENBNK").flags = static_cast<int32_t>(0x88000000u);
    Open();
    EXPECT_EQ(Picked(), kVarA);
}

TEST_F(BnkRulesTest, WatchedTableChangesApplyTheRulesAgain)
{
    Open();
    EXPECT_EQ(Picked(), kVarB);
    host.ChangeObject(9, "TAB_SENBNK", Sensors({{kInA, false}}));
    EXPECT_EQ(Picked(), kVarA);

    host.calibset.At("MAP_X").horizontalInput = kUntouched;
    host.ChangeObject(9, "TAB_CMDBNK", Sized16({0x2006, 0x10, 0}));
    EXPECT_EQ(Picked(), kVarA);

    // Another name, or an unchanged table: nothing.
    host.calibset.At("MAP_X").horizontalInput = kUntouched;
    bnk->Call("ENGSETBNK", 9, "TAB_CNFENG_2");
    EXPECT_EQ(Picked(), kUntouched);
    host.calibset.At("TAB_SENBNK").changed = false;
    bnk->Call("SENSETBNK", 9, "TAB_SENBNK");
    EXPECT_EQ(Picked(), kUntouched);
    host.ChangeObject(9, "TAB_CNFENG", EngineTable(1));
    EXPECT_EQ(Picked(), kVarA);
}

TEST_F(BnkRulesTest, TextWithHostItemsOrOutsideTheGrammarFailsTheLoad)
{
    uint32_t index = 10;
    for (const char* text : {"CN0 = IN_A FNC = F1 DAT = MAP_X", "CN0 = IN_A SUP = S1", "DAT = MAP_X",
                             "CN0 = IN_A DAT = MAP_X CN0 = 2", "CN3 = 1 DAT = MAP_X"})
    {
        SCOPED_TRACE(text);
        host.calibset.At("TXT_BNKRULES").value = std::string(text);
        bnk->Open(index, "CNF_BNK");
        EXPECT_THAT(Boxes(),
                    ElementsAre("MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot "
                                "be saved:\nHomogeneity control of cylinders banks configurations "
                                "aborted.\nContact Orvane"));
        EXPECT_THAT(EndedActions(), ElementsAre("CNF_BNK"));
        Forget();
        ++index;
    }
}

TEST_F(BnkRulesTest, RuleTextNamingNothingMeansNoRules)
{
    host.calibset.At("CNF_BNK").value = Sized32({0x2FF, 0x202, 0x203, 0x204, 0x300, 0x301});
    Open();
    EXPECT_EQ(Picked(), -1);
    EXPECT_THAT(Boxes(), IsEmpty());
}

} // namespace
} // namespace bnktest
