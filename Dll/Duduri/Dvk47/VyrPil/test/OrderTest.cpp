#include "PilFixture.h"

#include <gtest/gtest.h>

namespace vyrpil::test
{
namespace
{

struct OrderCase
{
    const char* what;
    std::vector<uint16_t> table;
    std::vector<std::wstring> rows;
};

class OrderCheck : public VyrPilTest, public testing::WithParamInterface<OrderCase>
{
};

TEST_P(OrderCheck, ReportsTheFirstFault)
{
    Build({{}, {}, {}});
    host.calibset.At(kOrder).value = GetParam().table;
    Open();
    EXPECT_EQ(ReportRows(), GetParam().rows);
    EXPECT_EQ(pil->Save(8, kConfig), GetParam().rows.empty());
    EXPECT_EQ(host.calibset.At(kOrder).errorMark, !GetParam().rows.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pil, OrderCheck,
    testing::Values(OrderCase{"OwnOrder", {8, 0, 1, 2}, {}}, OrderCase{"Permutation", {8, 2, 0, 1}, {}},
                    OrderCase{"OrdinalOutOfLimits",
                              {8, 0, 3, 3},
                              {L"Incorrect modules calculation order : some ordinals are out of limits, you "
                               L"must verify it.",
                               L""}},
                    OrderCase{
                        "OrdinalTwice",
                        {8, 1, 1, 0},
                        {L"Incorrect modules calculation order : some ordinals are used more than once, "
                         L"you must verify it.",
                         L""}},
                    OrderCase{"WrongLength",
                              {6, 0, 1},
                              {L"CALIBSET MAJOR ERROR", L"This Calibset cannot be used and cannot be saved:",
                               L"Pilot modules calculation order not known by the ECU", L""}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.what; });

TEST_F(VyrPilTest, OfflineOrderTableIsRepairedOnceAndItsEchoIgnored)
{
    Build({{}, {}, {}});
    host.calibset.At(kOrder).value = std::vector<uint16_t>{8, 2, 0, 1};
    Open(2);
    const size_t reads = Count(ACT_READ_VALUE, kOrder);

    Change(kOrder, std::vector<uint16_t>{6, 1, 0}, 2);
    EXPECT_EQ(Words16(kOrder), (std::vector<uint16_t>{8, 1, 0, 2}));
    EXPECT_EQ(Count(ACT_WRITE_VALUE, kOrder), 1u);
    // The change is read once; the repair's own echo is not.
    EXPECT_EQ(Count(ACT_READ_VALUE, kOrder), reads + 1);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_TRUE(pil->Save(2, kConfig));

    // The next change of the host's is read and checked again (the repaired words kept).
    Change(kOrder, std::vector<uint16_t>{8, 1, 1, 2}, 2);
    EXPECT_EQ(Count(ACT_READ_VALUE, kOrder), reads + 2);
    EXPECT_FALSE(pil->Save(2, kConfig));
}

} // namespace
} // namespace vyrpil::test
