// The descriptor's load, each sensor's check as the host sees it (report sections, save verdict,
// error marks) and the rule items made available by camshaft.

#include "SrnFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace srntest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const std::string kMajorText =
    "CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
    "saved:\nHomogeneity control of RPM sensors calibrations aborted.\nContact Orvane";
const std::string kUnknown = "Unknown sensor configuration structure";
const std::string kNone = "No sensor configuration selected";
const std::string kMany = "Many sensor configurations selected together";
const std::string kNotKnown = "Sensor configuration not known by the ECU";

class SrnCheck : public SrnTest
{
protected:
    void SetDescriptor(std::vector<uint32_t> body) { host.calibset.At("CNF_SRN").value = Sized32(body); }
    std::vector<uint32_t> Descriptor()
    {
        auto words = std::get<std::vector<uint32_t>>(host.calibset.At("CNF_SRN").value);
        return {words.begin() + 1, words.end()};
    }
};

TEST_F(SrnCheck, DescriptorShapesDecideTheLoad)
{
    struct Case
    {
        const char* what;
        std::function<void(std::vector<uint32_t>&)> edit;
        bool loads;
    };
    const std::vector<Case> cases{
        {"three sensors", [](std::vector<uint32_t>&) {}, true},
        {"one sensor", [](std::vector<uint32_t>& d) { d.resize(5); }, true},
        {"two words", [](std::vector<uint32_t>& d) { d.resize(1); }, false},
        {"seven words", [](std::vector<uint32_t>& d) { d.resize(6); }, false},
        {"G3 of 0", [](std::vector<uint32_t>& d) { d[8] = 0; }, false},
        {"G3 of 4", [](std::vector<uint32_t>& d) { d[12] = 0x10004; }, false},
        {"G0 of 4", [](std::vector<uint32_t>& d) { d[9] = 4; }, false},
        {"a table that names nothing", [](std::vector<uint32_t>& d) { d[11] = 0x999; }, false},
        {"a rule text that names nothing", [](std::vector<uint32_t>& d) { d[0] = 0x999; }, true},
    };
    const std::vector<uint32_t> original = Descriptor();
    uint32_t index = 9;
    for (const Case& c : cases)
    {
        std::vector<uint32_t> descriptor = original;
        c.edit(descriptor);
        SetDescriptor(descriptor);
        Forget();
        srn->Open(index, "CNF_SRN");
        EXPECT_EQ(Boxes().empty(), c.loads) << c.what;
        EXPECT_EQ(srn->Save(index, "CNF_SRN"), c.loads) << c.what;
        EXPECT_EQ(EndedActions(), c.loads ? std::vector<std::string>{} : std::vector<std::string>{"CNF_SRN"})
            << c.what;
        ++index;
    }
}

TEST_F(SrnCheck, ARejectedRuleTextFailsTheLoadAndNothingOfItStays)
{
    host.calibset.At("TXT_SRNRULES").value = std::string("CN0 = 1 FNC = FNC_AD0 CN0 = 2");
    srn->Open(9, "CNF_SRN");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\n" + kMajorText));
    EXPECT_THAT(host.log.Of(ACT_ENABLE_FNC_ITEM), IsEmpty());
    Forget();
    srn->Call("PMHTYPSRN", 9, "TYP_PMH");
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\n" + kMajorText));
    EXPECT_THAT(EndedActions(), ElementsAre("TYP_PMH"));
}

TEST_F(SrnCheck, ASaveAfterAFailedLoadShowsTheMajorErrorInOneUntitledSection)
{
    SetDescriptor({0x901, 0xFFFF});
    srn->Open(9, "CNF_SRN");
    Forget();
    EXPECT_FALSE(srn->Save(9, "CNF_SRN"));
    EXPECT_THAT(ReportRows(),
                ElementsAre("", "CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:",
                            "Homogeneity control of RPM sensors calibrations aborted.", "Contact Orvane",
                            ""));
    EXPECT_TRUE(srn->Save(9, "OTHER"));
}

TEST_F(SrnCheck, EachSensorTableIsCheckedAgainstWhatItsRecordAllows)
{
    struct Case
    {
        const char* what;
        size_t sensor;
        std::vector<uint16_t> table;
        int32_t flags;
        std::vector<std::string> lines;
        bool saves;
        std::vector<int32_t> marks;
    };
    const std::vector<Case> cases{
        {"Hall among both", 0, {4, 2}, kClassChecked, {}, true, {0}},
        {"Hall where only inductive is allowed", 2, {4, 2}, kClassChecked, {kNotKnown}, false, {1}},
        {"none chosen", 0, {4, 0}, kClassChecked, {kNone}, false, {1}},
        {"both chosen", 1, {4, 3}, kClassChecked, {kMany}, false, {1}},
        {"an unknown bit and none", 2, {4, 4}, kClassChecked, {kNotKnown, kNone}, false, {1}},
        {"both where only inductive is allowed", 2, {4, 3}, kClassChecked, {kNotKnown, kMany}, false, {1}},
        {"six bytes",
         0,
         {6, 1, 0},
         kClassChecked,
         {"CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:", kUnknown},
         false,
         {1}},
        {"six bytes, never marked",
         0,
         {6, 1, 0},
         kClassUnmarked,
         {"CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:", kUnknown},
         false,
         {}},
        {"a table of no class", 0, {4, 0}, 0, {}, true, {}},
    };
    uint32_t index = 9;
    for (const Case& c : cases)
    {
        host.calibset.At(kTables[c.sensor]).value = c.table;
        host.calibset.At(kTables[c.sensor]).flags = c.flags;
        srn->Open(index, "CNF_SRN");
        std::vector<std::string> rows;
        if (!c.lines.empty())
        {
            rows.push_back(plat::WideToAnsi(plat::ToUpper(plat::AnsiToWide(kTitles[c.sensor]))));
            rows.insert(rows.end(), c.lines.begin(), c.lines.end());
            rows.push_back("");
        }
        EXPECT_THAT(ReportRows(), ElementsAreArray(rows)) << c.what;
        EXPECT_EQ(Marks(c.sensor), c.marks) << c.what;
        EXPECT_EQ(srn->Save(index, "CNF_SRN"), c.saves) << c.what;
        srn->Close(index, "CNF_SRN");
        host.calibset.At(kTables[c.sensor]).value = Sized16({1});
        host.calibset.At(kTables[c.sensor]).flags = kClassChecked;
        Forget();
        ++index;
    }
}

TEST_F(SrnCheck, SectionsListOnlyFaultySensorsAndHideWhenAllAreFixed)
{
    SetTable(2, Sized16({4}));
    host.calibset.At(kTables[2]).text.clear();
    srn->Open(9, "CNF_SRN");
    EXPECT_THAT(ReportRows(), ElementsAre("", kNotKnown, kNone, ""));

    SetTable(1, Sized16({3}));
    host.calibset.At(kTables[1]).changed = true;
    srn->Call("VALSETSRN", 9, kTables[1]);
    EXPECT_THAT(ReportRows(), ElementsAre("MAIN PHASE SENSOR", kMany, "", "", kNotKnown, kNone, ""));

    for (size_t i : {1u, 2u})
    {
        SetTable(i, Sized16({1}));
        host.calibset.At(kTables[i]).changed = true;
        srn->Call("VALSETSRN", 9, kTables[i]);
    }
    EXPECT_THAT(ReportRows(), IsEmpty());
    EXPECT_TRUE(srn->Save(9, "CNF_SRN"));
}

TEST_F(SrnCheck, AChangeNotificationChecksOnlyItsSensorAndOnlyWhenChanged)
{
    srn->Open(9, "CNF_SRN");
    Forget();
    srn->Call("VALSETSRN", 9, kTables[1]);
    EXPECT_THAT(Marks(1), IsEmpty());
    host.calibset.At(kTables[1]).changed = true;
    srn->Call("VALSETSRN", 9, kTables[1]);
    EXPECT_THAT(Marks(1), ElementsAre(0));
    EXPECT_THAT(Marks(0), IsEmpty());
    srn->Call("VALSETSRN", 9, "TAB_OTHER");
    EXPECT_THAT(host.log.Of(ACT_GET_CHANGED_FLAG, "TAB_OTHER"), IsEmpty());
}

TEST_F(SrnCheck, RuleItemsAreAvailableByTheCamshaftsTheUsedPhaseSlotsWatch)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> flywheel;
        std::vector<int> availability; // FNC_AD0 (CN0 0), SUP_AD1 (2), FNC_EC1 (3), VAL_ANY (5)
    };
    const std::vector<Case> cases{
        {"slots 0 and 1 on AD0 and AD1", Sized16(FlywheelBody({{0, 0}, {1, 2}})), {1, 1, 0, 1}},
        {"slot 2 on EC1, slot 0 unused", Sized16(FlywheelBody({{2, 3}})), {0, 0, 1, 1}},
        {"36 bytes",
         Sized16(
             []
             {
                 auto b = FlywheelBody({{0, 0}});
                 b.push_back(0);
                 return b;
             }()),
         {0, 0, 0, 1}},
    };
    uint32_t index = 9;
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_CNFVLM").value = c.flywheel;
        srn->Open(index, "CNF_SRN");
        EXPECT_EQ(Availability(), c.availability) << c.what;
        ++index;
    }
}

TEST_F(SrnCheck, AFlywheelChangeAppliesTheRulesAgainAndChecksEverySensor)
{
    srn->Open(9, "CNF_SRN");
    Forget();
    host.calibset.At("TAB_CNFVLM").value = Sized16(FlywheelBody({{3, 3}}));
    srn->Call("VLMSETSRN", 9, "TAB_CNFVLM");
    EXPECT_EQ(Availability(), (std::vector<int>{0, 0, 1, 1}));
    for (size_t i = 0; i < kTables.size(); ++i)
        EXPECT_THAT(Marks(i), ElementsAre(0)) << i;
}

} // namespace
} // namespace srntest
