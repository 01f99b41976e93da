#include "PilFixture.h"

#include <gtest/gtest.h>

namespace vyrpil::test
{
namespace
{

const std::string kMajorError =
    "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n"
    "Homogeneity control of pilot modules configurations aborted.\nContact Orvane";

class Lifecycle : public VyrPilTest
{
};

TEST_F(Lifecycle, ForeignNamesAreIgnoredWhileLoaded)
{
    Build({{.word = PILOT_COORDINATE}, {.word = 0x0003}});
    Open();
    const size_t reads = host.log.Count(ACT_READ_VALUE);
    pil->Open(8, "TAB_OTHER");
    pil->Close(8, "TAB_OTHER");
    EXPECT_TRUE(pil->Save(8, "TAB_OTHER"));
    EXPECT_EQ(host.log.Count(ACT_READ_VALUE), reads);
    EXPECT_EQ(ReportRows(),
              (std::vector<std::wstring>{L"MODULE 1", L"Many pilot configurations selected together", L""}));
    EXPECT_FALSE(pil->Save(8, kConfig));
}

TEST_F(Lifecycle, MissingUserListFailsTheOpenBeforeAnyTable)
{
    Build({{.word = PILOT_COORDINATE}});
    host.calibset.userValues["VALUSER_LSTRXC"] = 0;
    Open();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kMajorError});
    EXPECT_EQ(EndedActions(), std::vector<std::string>{kConfig});
    EXPECT_EQ(Count(ACT_READ_VALUE, kConfig), 0u);
    EXPECT_FALSE(Rows());

    EXPECT_FALSE(pil->Save(8, kConfig));
    EXPECT_EQ(ReportRows(),
              (std::vector<std::wstring>{
                  L"CALIBSET MAJOR ERROR", L"This Calibset cannot be used and cannot be saved:",
                  L"Homogeneity control of pilot modules configurations aborted.", L"Contact Orvane", L""}));
}

TEST_F(Lifecycle, CloseOfAFaultyConfigurationStillRefusesItsSave)
{
    Build({{.word = PILOT_COORDINATE}, {.word = 0x8000}});
    Open();
    pil->Close(8, kConfig);
    EXPECT_FALSE(Rows());
    EXPECT_FALSE(pil->Save(8, kConfig));

    // Opened again and corrected, the save goes through.
    host.calibset.At(RecordName(1)).value = Record({.word = 0});
    Open();
    EXPECT_TRUE(pil->Save(8, kConfig));
}

// A module whose record is not yet received counts as valid but holds the connection's sends
// back until its check makes every module valid.
TEST_F(Lifecycle, ConnectionSendsTheActiveVariablesOnceEveryModuleIsValid)
{
    Build({{.word = PILOT_COORDINATE}, {.word = 0}, {.word = PILOT_AVERAGE}});
    host.calibset.At(RecordName(1)).flags = 0;
    for (size_t i = 0; i < 3; ++i)
        host.calibset.At(VariableName(i)).syncA = host.calibset.At(VariableName(i)).syncB = 0;
    host.calibset.At(VariableName(2)).syncB = 1;
    Open();
    EXPECT_TRUE(pil->Save(8, kConfig));
    Call("CONSETPIL", "");
    EXPECT_EQ(host.log.Count(ACT_TRANSMIT), 0u);

    host.calibset.At(RecordName(1)).flags = kClassPlus;
    Change(RecordName(1), Record({.word = 0}));
    const auto sends = host.log.Of(ACT_TRANSMIT);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].name, VariableName(0));
    EXPECT_EQ(sends[0].payload.integer, 3);

    // Sent once: a later check sends nothing more.
    Change(RecordName(0), Record({.word = PILOT_COORDINATE, .first = 1}));
    EXPECT_EQ(host.log.Count(ACT_TRANSMIT), 1u);
}

TEST_F(Lifecycle, ConnectionOfAnOfflineInstanceSendsNothing)
{
    Build({{.word = PILOT_COORDINATE}});
    host.calibset.At(VariableName(0)).syncA = host.calibset.At(VariableName(0)).syncB = 0;
    Open(3);
    Call("CONSETPIL", "", 3);
    EXPECT_EQ(host.log.Count(ACT_TRANSMIT), 0u);
    Call("CONSETPIL", "", 8);
    EXPECT_EQ(host.log.Count(ACT_TRANSMIT), 0u);
}

TEST_F(Lifecycle, UnchangedOrUnknownRecordsAreNotReadAgain)
{
    Build({{.word = PILOT_COORDINATE}});
    Open();
    const size_t reads = Count(ACT_READ_VALUE, RecordName(0));
    Call("VALSETPIL", RecordName(0));
    Call("VALSETPIL", "PIL_OTHER");
    EXPECT_EQ(Count(ACT_READ_VALUE, RecordName(0)), reads);
}

} // namespace
} // namespace vyrpil::test
