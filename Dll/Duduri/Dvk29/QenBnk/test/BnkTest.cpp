// The cylinder bank module as the host drives it: the load of the pairs, the mirroring at the
// open, and the copies of a changed map, state flag, titles or help texts to the twin.

#include "BnkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace bnktest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kLoadFailed =
    "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
    "saved:\nHomogeneity control of cylinders banks configurations aborted.\nContact "
    "Orvane";

TEST_F(BnkTest, LoadRefusesAShortOrEvenConfigurationAndAPairNamingNothing)
{
    struct Case
    {
        const char* what;
        std::function<void()> spoil;
        bool loads;
    };
    const std::vector<Case> cases{
        {"20 bytes", [&] { host.calibset.At("CNF_BNK").value = Config({}); }, false},
        {"6 words", [&] { host.calibset.At("CNF_BNK").value = Config({0x300}); }, false},
        {"7 words: one pair",
         [&] {
             host.calibset.At("CNF_BNK").value = Config({0x300, 0x301});
         },
         true},
        {"size word not the size",
         [&] { host.faults.Malform(ACT_READ_VALUE, Malformation::WrongSizeWord, {std::string("CNF_BNK")}); },
         false},
        {"second pair's first item naming nothing",
         [&] {
             host.calibset.At("CNF_BNK").value = Config({0x300, 0x301, 0x3FF, 0x303});
         },
         false},
        {"measurement-input table unreadable",
         [&] { host.faults.Fail(ACT_READ_VALUE, HOST_ERR_DATA, {std::string("TAB_SENBNK")}); }, false},
    };
    uint32_t index = 10;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        host.calibset.At("CNF_BNK").value = Config({0x300, 0x301, 0x302, 0x303});
        host.calibset.At("MAP_A_1").value = MapWords(2);
        host.faults.Clear();
        c.spoil();
        bnk->Open(index, "CNF_BNK");
        if (c.loads)
        {
            EXPECT_THAT(Boxes(), IsEmpty());
            EXPECT_THAT(EndedActions(), IsEmpty());
            EXPECT_EQ(Words("MAP_A_1"), MapWords(1));
        }
        else
        {
            ASSERT_FALSE(Boxes().empty());
            EXPECT_EQ(Boxes().back(), kLoadFailed);
            EXPECT_THAT(EndedActions(), ElementsAre("CNF_BNK"));
            EXPECT_THAT(Writes(), IsEmpty());
        }
        Forget();
        ++index;
    }
}

TEST_F(BnkTest, OpenMirrorsEveryUsablePairAndSwallowsTheEchoes)
{
    host.calibset.At("MAP_B_1").attr10 = 0;
    host.calibset.At("MAP_B_1").value = MapWords(9);
    bnk->Open(9, "CNF_BNK");
    EXPECT_THAT(Writes(), ElementsAre("MAP_A_1"));
    EXPECT_EQ(Words("MAP_A_1"), MapWords(1));
    EXPECT_EQ(Words("MAP_B_1"), MapWords(9));
    EXPECT_THAT(host.calibset.At("MAP_A_1").textsA, ElementsAre("Title MAP_A_0"));
    EXPECT_THAT(host.calibset.At("MAP_A_1").textsB, ElementsAre("Help MAP_A_0"));
    EXPECT_TRUE(host.Transmissions().empty());
    EXPECT_THAT(Boxes(), IsEmpty());

    // The pair left out is not followed.
    Forget();
    host.ChangeObject(9, "MAP_B_0", MapWords(4));
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(BnkTest, SecondBankChangeIsCopiedAndTransmittedOnlyFromIndexEight)
{
    for (uint32_t index : {9u, 3u})
    {
        SCOPED_TRACE(index);
        host.calibset.Doc(static_cast<int32_t>(index)).connection = 1;
        Open(index);
        const size_t sent = host.Transmissions().size();
        host.ChangeObject(static_cast<int32_t>(index), "MAP_A_1", MapWords(7));
        EXPECT_EQ(Words("MAP_A_0"), MapWords(7));
        // The echo of that write is swallowed: nothing goes back to the second bank.
        EXPECT_THAT(Writes(), ElementsAre("MAP_A_0"));
        EXPECT_EQ(host.Transmissions().size() - sent, index >= 8 ? 1u : 0u);

        // A change of the first bank afterwards is copied again, and never transmitted.
        host.ChangeObject(static_cast<int32_t>(index), "MAP_A_0", MapWords(8));
        EXPECT_EQ(Words("MAP_A_1"), MapWords(8));
        EXPECT_EQ(host.Transmissions().size() - sent, index >= 8 ? 1u : 0u);
        bnk->Close(index, "CNF_BNK");
    }
}

TEST_F(BnkTest, MapThatIsNoValidMapTableIsNotCopied)
{
    Open();
    const std::vector<std::pair<const char*, std::vector<uint16_t>>> cases{
        {"8 words", Sized16({1, 1, 0, 0, 0, 0, 0})},
        {"axis not increasing", MapWords(6, {20, 10})},
    };
    for (const auto& [what, words] : cases)
    {
        host.ChangeObject(9, "MAP_A_1", words);
        EXPECT_THAT(Writes(), IsEmpty()) << what;
    }
    // The changed flag is asked first: an unchanged map is not read.
    host.calibset.At("MAP_A_1").changed = false;
    bnk->Call("VALDATBNK", 9, "MAP_A_1");
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(BnkTest, StateFlagGoesFromTheFirstBankOnly)
{
    Open();
    host.calibset.At("MAP_A_1").state = 4;
    bnk->Call("STADATBNK", 9, "MAP_A_1");
    EXPECT_EQ(host.calibset.At("MAP_A_0").state, 0);
    host.calibset.At("MAP_A_0").state = 5;
    bnk->Call("STADATBNK", 9, "MAP_A_0");
    EXPECT_EQ(host.calibset.At("MAP_A_1").state, 5);
}

TEST_F(BnkTest, TitlesAndHelpsAreCopiedToTheTwinAndTheEchoSwallowedOnce)
{
    Open();
    host.calibset.At("MAP_A_1").textsA = {"New title", "Second line"};
    bnk->Call("TITDATBNK", 9, "MAP_A_1");
    EXPECT_THAT(host.calibset.At("MAP_A_0").textsA, ElementsAre("New title", "Second line"));
    // The notification of that write, then a real change of the first bank.
    bnk->Call("TITDATBNK", 9, "MAP_A_0");
    EXPECT_TRUE(host.log.Of(ACT_SET_TEXTS_A, "MAP_A_1").empty());
    host.calibset.At("MAP_A_0").textsA = {"Mine"};
    bnk->Call("TITDATBNK", 9, "MAP_A_0");
    EXPECT_THAT(host.calibset.At("MAP_A_1").textsA, ElementsAre("Mine"));

    host.calibset.At("MAP_B_0").textsB = {"New help"};
    bnk->Call("HLPDATBNK", 9, "MAP_B_0");
    EXPECT_THAT(host.calibset.At("MAP_B_1").textsB, ElementsAre("New help"));
    EXPECT_THAT(host.calibset.At("MAP_B_1").textsA, ElementsAre("Title MAP_B_0"));
}

TEST_F(BnkTest, ChangesBeforeTheOpenOrAfterTheCloseDoNothing)
{
    bnk->Call("RUNSETBNK", 2000, "CNF_BNK");
    EXPECT_THAT(EndedActions(), ElementsAre("CNF_BNK"));
    host.ChangeObject(9, "MAP_A_0", MapWords(6));
    bnk->Call("STADATBNK", 9, "MAP_A_0");
    EXPECT_THAT(Writes(), IsEmpty());
    Open();
    bnk->Close(9, "OTHER");
    host.ChangeObject(9, "MAP_A_0", MapWords(6));
    EXPECT_THAT(Writes(), ElementsAre("MAP_A_1"));
    bnk->Close(9, "CNF_BNK");
    Forget();
    for (const char* name : {"VALDATBNK", "STADATBNK", "TITDATBNK", "HLPDATBNK"})
        bnk->Call(name, 9, "MAP_A_0");
    host.ChangeObject(9, "MAP_A_0", MapWords(7));
    EXPECT_THAT(Writes(), IsEmpty());
    EXPECT_TRUE(host.log.Of(ACT_SET_STATE_FLAG).empty());
    EXPECT_TRUE(host.log.Of(ACT_SET_TEXTS_A).empty());
}

} // namespace
} // namespace bnktest
