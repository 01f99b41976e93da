// The tuning data list: which names are listed, in which order, with which texts.
#include "EtaFixture.h"

#include <gmock/gmock.h>

namespace etam47::test
{
namespace
{

using ::testing::ElementsAre;

constexpr int32_t kTunableId = 0x10000;

TEST_F(EtaTest, TheListShowsTunableMapsFirstThenVariablesInTheHostsOrder)
{
    AddTunable("VAR_A", host::Kind::Scalar, kTunableId + 1, "Variable A", "Comment A");
    AddTunable("MAP_B", host::Kind::Map, kTunableId + 2, "Map B", "Comment B");
    AddTunable("VAR_C", host::Kind::Scalar, kTunableId + 3, "Variable C", "");
    AddTunable("MAP_D", host::Kind::Map, kTunableId + 0xFFFF, "Map D \xB0", "Comment D");

    EXPECT_THAT(TuningRows(),
                ElementsAre(Row{L"Map", L"Map B", L"Comment B"}, Row{L"Map", L"Map D °", L"Comment D"},
                            Row{L"Variable", L"Variable A", L"Comment A"},
                            Row{L"Variable", L"Variable C", L""}));
    // The comment is asked without payload.
    for (const host::Request& request : host.log.Of(ACT_GET_VALUE_TEXT))
        EXPECT_TRUE(request.payload.null);
}

TEST_F(EtaTest, NamesFailingATestAreNotListed)
{
    AddTunable("TAB_KIND1", host::Kind::Table, kTunableId + 1, "Table", "");
    AddTunable("VAR_HIGH0", host::Kind::Scalar, 5, "High half 0", "");
    AddTunable("VAR_HIGH2", host::Kind::Scalar, 0x20001, "High half 2", "");
    AddTunable("VAR_NEG", host::Kind::Scalar, -1, "Negative", "");
    AddTunable("VAR_NO12", host::Kind::Scalar, kTunableId + 2, "No attribute 12", "").attr12 = 0;
    AddTunable("VAR_NO10", host::Kind::Scalar, kTunableId + 3, "No attribute 10", "").attr10 = 0;
    AddTunable("VAR_NOSYNC", host::Kind::Scalar, kTunableId + 4, "No sync flag", "").syncB = 0;
    AddTunable("VAR_NO28", host::Kind::Scalar, kTunableId + 5, "No attribute 28", "").attr28 = 0;
    AddTunable("VAR_OK", host::Kind::Scalar, kTunableId + 6, "Listed", "");

    EXPECT_THAT(TuningRows(), ElementsAre(Row{L"Variable", L"Listed", L""}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EtaTest, UnreadableKindsAndTextsAreReportedAndLeaveTheirPlaceEmpty)
{
    AddTunable("VAR_NULL", host::Kind::Scalar, kTunableId + 1, "Kind without data", "");
    AddTunable("VAR_TITLE", host::Kind::Scalar, kTunableId + 2, "Title unread", "Comment");
    AddTunable("VAR_COMMENT", host::Kind::Scalar, kTunableId + 3, "Title", "Comment unread");
    host.faults.Malform(ACT_GET_VARIABLE_KIND, host::Malformation::NullData, {"VAR_NULL"});
    host.faults.Fail(ACT_GET_VARIABLE_TEXT, HOST_ERR_DATA, {"VAR_TITLE"});
    host.faults.Malform(ACT_GET_VALUE_TEXT, host::Malformation::NullData, {"VAR_COMMENT"});

    EXPECT_THAT(TuningRows(),
                ElementsAre(Row{L"Variable", L"", L"Comment"}, Row{L"Variable", L"Title", L""}));
    EXPECT_THAT(Messages(), ElementsAre(L"MACHINE\nAction canceled\nPelmora internal error",
                                        L"MACHINE\nAction canceled\nDll data error",
                                        L"MACHINE\nAction canceled\nPelmora internal error"));
}

TEST_F(EtaTest, TheListHasItsColumnsAndStyle)
{
    QueueStep(
        [](plat::Dialog& dialog, plat::DialogDriver& driver)
        {
            auto* list = dialog.Find<plat::ListView>(kTuningList);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->GetExtendedStyle(), 0x61u);
            EXPECT_THAT(Columns(*list),
                        ElementsAre(Column{L"Type", 70}, Column{L"Name", 250}, Column{L"Comment", 2000}));
            driver.PressOk();
        });
    ShowTuningList();
}

TEST_F(EtaTest, TheEndOfAScrollRepaintsTheListOnlyUpToLevel3)
{
    for (int i = 0; i < 80; ++i)
        AddTunable("VAR_" + std::to_string(i), host::Kind::Scalar, kTunableId + i, "V", "");
    // How often a scroll invalidates the list, at one instance level.
    const auto invalidations = [this](int32_t index, int32_t level)
    {
        host.calibset.Doc(index).instanceLevel = level;
        int count = -1;
        QueueStep(
            [&count](plat::Dialog& dialog, plat::DialogDriver& driver)
            {
                auto& list = *dialog.Find<plat::ListView>(kTuningList);
                const int before = list.InvalidateCount();
                EXPECT_TRUE(driver.ScrollList(kTuningList, 10));
                EXPECT_FALSE(list.IsInvalid());
                count = list.InvalidateCount() - before;
                driver.PressOk();
            });
        ShowTuningList("LST", index);
        return count;
    };
    const int plain = invalidations(8, 4);
    EXPECT_EQ(invalidations(9, 3), plain + 1);
}

} // namespace
} // namespace etam47::test
