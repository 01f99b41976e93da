// Opening a Calibset: the descriptor and what it names, the check of every calibration table into
// its report slot and the host's error marks, the save, and the rule items on the value sets.

#include "CalFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace caltest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kUnknown =
    "Potentiometer calibration configuration not known by the ECU : You have to calibrate the potentiometer";
const std::string kPositions =
    "Unknown potentiometre calibration table structure : You have to calibrate the potentiometer";

using CalLoad = CalTest;

TEST_F(CalLoad, EachTableIsCheckedIntoItsSlot)
{
    struct Case
    {
        const char* what;
        std::vector<uint16_t> pa1;
        int32_t flags;
        std::vector<std::string> rows;
        bool marked;
        bool saves;
    };
    const std::vector<Case> cases{
        {"valid", CalBody(), kClassMarked, {}, false, true},
        {"eight words", {1, 2, 0, 0, 0, 0, 0}, kClassMarked, {"TABLE OF PA1", kUnknown, ""}, true, false},
        {"eight words of a class not marked",
         {1, 2, 0, 0, 0, 0, 0},
         kClassUnmarked,
         {"TABLE OF PA1", kUnknown, ""},
         false,
         false},
        {"positions 0 and 500",
         CalBody(500, 4500, 0, 500),
         kClassMarked,
         {"TABLE OF PA1", kPositions, ""},
         true,
         false},
        {"not checked by the host", {1, 2, 0, 0, 0, 0, 0}, 0, {}, false, true},
    };
    for (const Case& c : cases)
    {
        Object& pa1 = host.calibset.At("TAB_CALPA1");
        pa1.value = Sized16(c.pa1);
        pa1.flags = c.flags;
        // A mark left from before is cleared only by a table found valid.
        pa1.errorMark = c.what == std::string("valid");
        cal->Open(kDoc, "CNF_CAL");
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(pa1.errorMark, c.marked) << c.what;
        EXPECT_EQ(cal->Save(kDoc, "CNF_CAL"), c.saves) << c.what;
        EXPECT_THAT(Boxes(), IsEmpty()) << c.what;
        cal->Close(kDoc, "CNF_CAL");
        Forget();
    }
}

TEST_F(CalLoad, FaultsOfTwoTablesShareTheReport)
{
    host.calibset.At("TAB_CALPA0").value = Sized16({1, 2, 0, 0, 0, 0, 0});
    host.calibset.At("TAB_CALVG0").value = Sized16(CalBody(500, 4500, 1000, 1000));
    Open();
    EXPECT_THAT(ReportRows(), ElementsAre("TABLE OF PA0", kUnknown, "", "TABLE OF VG0", kPositions, ""));
    // Mended in the Calibset and notified: its slot empties, the other stays.
    host.ChangeObject(kDoc, "TAB_CALPA0", Sized16(CalBody()));
    EXPECT_THAT(ReportRows(), ElementsAre("TABLE OF VG0", kPositions, ""));
    EXPECT_FALSE(cal->Save(kDoc, "CNF_CAL"));
}

TEST_F(CalLoad, AFailedLoadShowsTheMajorErrorAndRefusesTheSave)
{
    struct Case
    {
        const char* what;
        std::function<void()> setUp;
    };
    const std::vector<Case> cases{
        {"descriptor of five words",
         [this] {
             host.calibset.At("CNF_CAL").value = Sized32({0x901, 0x902, 0x903, 0x910});
         }},
        {"a table that names nothing", [this] { host.calibset.At("TAB_CALPED").id = 0x999; }},
        {"an input that names nothing", [this] { host.calibset.At("MES_VG0").id = 0x999; }},
        {"no command configuration", [this] { host.calibset.At("TAB_CNFCMD").id = 0x999; }},
        {"a rule text outside the grammar",
         [this] { host.calibset.At("TXT_CALRULES").value = std::string("CN0 = 1"); }},
    };
    uint32_t doc = kDoc;
    for (const Case& c : cases)
    {
        // Each case on a document of its own, over the fixture's Calibset.
        const std::vector<Object> kept = host.calibset.objects;
        c.setUp();
        cal->Open(++doc, "CNF_CAL");
        host.calibset.objects = kept;
        EXPECT_THAT(Boxes(), ElementsAre(kMajor)) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("CNF_CAL")) << c.what;
        EXPECT_FALSE(cal->Save(doc, "CNF_CAL")) << c.what;
        EXPECT_EQ(host.calibset.Doc(static_cast<int32_t>(doc)).saveStatus, SAVE_REFUSED) << c.what;
        EXPECT_THAT(ReportRows(),
                    ElementsAre("CALIBSET MAJOR ERROR", "This Calibset cannot be used and cannot be saved:",
                                "Homogeneity control of calibrations configurations aborted.",
                                "Contact Orvane", ""))
            << c.what;
        Forget();
    }
}

TEST_F(CalLoad, ARuleTextThatNamesNothingLeavesNoRules)
{
    host.calibset.At("TXT_CALRULES").id = 0x999;
    Open();
    EXPECT_TRUE(cal->Save(kDoc, "CNF_CAL"));
    EXPECT_EQ(host.log.Count(ACT_ENABLE_FNC_ITEM), 0u);
}

class CalRules : public CalTest
{
protected:
    void SetUp() override
    {
        CalTest::SetUp();
        host.calibset.At("TXT_CALRULES").value =
            std::string("CN0 = 0x2808 FNC = FNC_MOTOR CN1 = 0x2809 SUP = SUP_NO_T1 CN0 = 0x2808|0x2809 "
                        "DAT = VAL_EITHER CN2 = MES_PED FNC = FNC_PEDAL");
        for (const char* name : {"FNC_MOTOR", "FNC_PEDAL"})
            host.calibset.fncItems[name] = {1, std::nullopt};
        host.calibset.supItems["SUP_NO_T1"] = {1, std::nullopt};
        host.calibset.Add(Object::Of("VAL_EITHER", 0x940, 0));
    }

    // FNC_MOTOR, SUP_NO_T1, VAL_EITHER and FNC_PEDAL as last told to the host.
    std::vector<int> Applied()
    {
        auto value = [](const std::optional<int32_t>& v) { return v ? *v : -1; };
        return {value(host.calibset.fncItems["FNC_MOTOR"].enabled),
                value(host.calibset.supItems["SUP_NO_T1"].enabled),
                host.calibset.At("VAL_EITHER").active ? 1 : 0,
                value(host.calibset.fncItems["FNC_PEDAL"].enabled)};
    }
};

TEST_F(CalRules, ConditionsOnCommandsAndInputs)
{
    host.calibset.At("TAB_CNFCMD").value = Sized16({0x2808, 0x30, 0});
    Open();
    // 0x2808|0x2809 is the one value 0x2809, which no command has.
    EXPECT_THAT(Applied(), ElementsAre(1, 1, 0, 1));
    host.ChangeObject(kDoc, "TAB_CNFCMD", Sized16({0x2809, 0x30, 0, 0x2006, 0x31, 0}));
    EXPECT_THAT(Applied(), ElementsAre(0, 0, 1, 1));
    host.ChangeObject(kDoc, "TAB_CNFSEN", InputsTable({kRawChannel, kRawChannel, kUnusedChannel}));
    EXPECT_THAT(Applied(), ElementsAre(0, 0, 1, 0));
    // A configuration of no record, or of the wrong class, leaves the rules as they were.
    Forget();
    host.ChangeObject(kDoc, "TAB_CNFCMD", Sized16({}));
    host.calibset.At("TAB_CNFSEN").flags = kClassUnmarked;
    host.ChangeObject(kDoc, "TAB_CNFSEN", InputsTable({kRawChannel, kRawChannel, kRawChannel}));
    EXPECT_EQ(host.log.Count(ACT_ENABLE_FNC_ITEM), 0u);
    EXPECT_THAT(Applied(), ElementsAre(0, 0, 1, 0));
    // Neither re-checks the tables.
    EXPECT_EQ(host.log.Count(ACT_SET_ERROR_MARK), 0u);
}

} // namespace
} // namespace caltest
