// The instance table and the export shape: bounds, empty slots, creation and unload.

#include "FixModule.h"

#include <plat/Dialog.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fwtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class App : public FixModTest
{
protected:
    void SetUp() override
    {
        FixModTest::SetUp();
        AddTable("TAB", {0, 0});
    }
};

TEST_F(App, IndexOutsideTheTableIsIgnoredByEveryExport)
{
    for (uint32_t index : {1024u, 0xFFFFFFFFu})
    {
        for (const char* name : {"RUNSETFIX", "CLSSETFIX", "SAVSETFIX", "VALSETFIX", "DEBSETFIX", "RSTSETFIX",
                                 "FEMSETFIX", "ERRSETFIX", "CONSETFIX", "PRBSETFIX"})
            fix->Call(name, index, "TAB");
        EXPECT_EQ(fix->Display("VALDISFIX", index, 1, 2, 0), "        ");
    }
    EXPECT_THAT(host.log.All(), IsEmpty());
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());
}

TEST_F(App, EmptySlotIsIgnoredAndDisplaysBlanks)
{
    for (const char* name : {"CLSSETFIX", "SAVSETFIX", "VALSETFIX", "DEBSETFIX", "RSTSETFIX", "FEMSETFIX"})
        fix->Call(name, 9, "TAB");
    EXPECT_EQ(fix->Display("VALDISFIX", 9, 1, 2, 0), "        ");
    EXPECT_THAT(host.log.All(), IsEmpty());

    fix->Open(9, "TAB");
    EXPECT_EQ(fix->Display("VALDISFIX", 9, 1, 2, 1), "1:2:1");
    EXPECT_EQ(fix->Display("BLKDISFIX", 5, 0), "5");
}

TEST_F(App, CreationAsksLevelAndMachineThenOpens)
{
    fix->Open(9, "TAB");
    std::vector<int32_t> codes = host.log.Codes();
    codes.resize(3);
    EXPECT_THAT(codes, ElementsAre(ACT_GET_INSTANCE_LEVEL, ACT_GET_MACHINE_NAME, ACT_READ_USER_VALUE));
    for (const auto& request : host.log.All())
        EXPECT_EQ(request.index, 9);

    // Loaded: a second open asks nothing.
    Forget();
    fix->Open(9, "TAB");
    EXPECT_THAT(host.log.All(), IsEmpty());
}

TEST_F(App, LevelOfTwoEmptiesTheSlotAndEndsTheAction)
{
    host.calibset.Doc(9).instanceLevel = 2;
    fix->Open(9, "TAB");
    EXPECT_THAT(host.log.Codes(), ElementsAre(ACT_GET_INSTANCE_LEVEL, ACT_GET_MACHINE_NAME, ACT_END_ACTION));
    EXPECT_EQ(host.log.Of(ACT_END_ACTION).at(0).name, "TAB");
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());

    // The slot is empty: the close finds nothing, and a later open tries again.
    Forget();
    fix->Close(9, "TAB");
    EXPECT_THAT(host.log.All(), IsEmpty());
    host.calibset.Doc(9).instanceLevel = 3;
    fix->Open(9, "TAB");
    EXPECT_EQ(host.log.Count(ACT_READ_VALUE), 1u);
}

TEST_F(App, UnloadDestroysOpenReportsBeforeTheirInstances)
{
    AddTable("BAD", {5, 0});
    fix->Open(9, "BAD");
    fix->Open(10, "TAB");
    ASSERT_NE(plat::FindOpenDialog(1010), nullptr);
    host.Unload("FixMod");
    fix = nullptr;
    EXPECT_THAT(plat::OpenDialogs(), IsEmpty());
}

} // namespace
} // namespace fwtest
