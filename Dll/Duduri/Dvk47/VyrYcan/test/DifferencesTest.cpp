// Where the Y-CAN bus differs from the X-CAN one beyond its profile's lists and texts: no
// emission variable of kind 5, and a maximum frame count told in its own words.

#include "YcanBus.h"

#include "Framework/Can/CanEditorDialog.h"

namespace cantest
{

using YcanDifferences = CanTest;

TEST_P(YcanDifferences, KindFiveIsAConstant)
{
    AddVariable("OIL_PRESSURE", 0x00050002, kSel, "Oil pressure");
    SetTable(FrameTable(kOstrik, {{10, EMISSION | 0x100, {{0x00050002, 44, 0x0100}}}}));
    Open();
    EXPECT_EQ(Rows(), Expand({"Frame 1", "#18005", ""}, [this](uint32_t id) { return Text(id); }));
    Setting(
        [](plat::DialogDriver& d)
        {
            EXPECT_EQ(Selected(d, IDC_CAN_VARIABLE), L"FIXED VALUE");
            EXPECT_EQ(TextOf(d, IDC_CAN_VALUE), L"44");
        });
    // Kept as a constant, without the warning of a dropped variable.
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(YcanDifferences, ThirteenFramesForTwelve)
{
    std::vector<uint32_t> config = Configuration();
    config[2] = 12;
    host.calibset.At("CNF_CAN").value = Sized32(config);
    SetTable(FrameTable(kOstrik, std::vector<Frame>(13)));
    Open();
    Setting([](plat::DialogDriver& d) { d.PressOk(); });
    EXPECT_EQ(Boxes(), std::vector<std::string>{Text(18309)});
    EXPECT_EQ(Text(18309),
              "The frame number is greater than the allowed one, you have to cancel some of them");
    EXPECT_EQ(Writes("TAB_CANFRM"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ycan, YcanDifferences, ::testing::Values(YcanBus()));

} // namespace cantest
