// Open, close, save, the change notifications and the connection, through the exports.
#include "EmgFixture.h"

#include <functional>

namespace emgtest
{
namespace
{

const std::string kMajorError = "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                "saved:\nEngine management homogeneity control aborted.\nContact Orvane";

TEST_F(EmgTest, AValidConfigurationOpensChecksAndPublishesItsMask)
{
    emg->Open(0, kRoot);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(host.log.Of(ACT_SET_ERROR_MARK, kTables[0]).size(), 1u);
    EXPECT_FALSE(host.calibset.At(kTables[0]).errorMark);
    EXPECT_EQ(std::get<int32_t>(host.calibset.At(kMask).value), 0); // one bank, one rail, no fuel pressures
    for (const std::string& table : kTables)
        EXPECT_EQ(Writes(table), 0u) << table;
    EXPECT_TRUE(emg->Save(0, kRoot));
}

TEST_F(EmgTest, OpenCloseAndSaveActOnlyOnTheirOwnName)
{
    Open();
    emg->Open(0, kRoot);
    EXPECT_TRUE(host.log.All().empty()); // loaded: nothing read again
    emg->Save(0, "OTHER");
    emg->Close(0, "OTHER");
    EXPECT_TRUE(host.log.All().empty());
    emg->Close(0, kRoot);
    emg->Open(0, kRoot);
    EXPECT_FALSE(host.log.Of(ACT_READ_VALUE, kRoot).empty());
    host.log.Clear();
    emg->Call("DECSETEMG", 0, kRoot);
    emg->Call("TIMSETEMG", 0, kRoot);
    EXPECT_TRUE(host.log.All().empty());
}

TEST_F(EmgTest, AConfigurationThatCannotBeLoadedRefusesItsSave)
{
    struct Case
    {
        const char* what;
        std::function<void(Calibset&)> change;
    };
    const Case cases[] = {
        {"a user list of 0", [](Calibset& set) { set.userValues["VALUSER_LSTPID"] = 0; }},
        {"root of 60 bytes",
         [](Calibset& set) { set.At(kRoot).value = Sized32(std::vector<uint32_t>(14, 0x701)); }},
        {"root of 68 bytes",
         [](Calibset& set) { set.At(kRoot).value = Sized32(std::vector<uint32_t>(16, 0x701)); }},
        {"cylinder capability bit 9", [](Calibset& set) { set.At("TAB_CAPCYL").value = Sized32({0x0201}); }},
        {"ignition capabilities of 4 words",
         [](Calibset& set) {
             set.At("TAB_CAPIGN").value = Sized32({0x7, 12, 12});
         }},
        {"phase types of 32",
         [](Calibset& set) {
             set.At("TAB_CAPPHA").value = Sized32({32, 0xF});
         }},
        {"injection bit 9",
         [](Calibset& set) {
             set.At("TAB_CAPINJ").value = Sized32({0x200, 12, 0, 1, 1, 0});
         }},
        {"a tooth table missing", [](Calibset& set) { set.At(kTables[5]).id = 0x7FF; }},
        {"no measurement list", [](Calibset& set) { set.At(kMeasurements).id = 0x7FF; }},
        {"no mask target", [](Calibset& set) { set.At(kMask).id = 0x7FF; }},
        {"a rule name clause first", [](Calibset& set)
         { set.Add(Object::Of(kRules, ID_RULES, std::string("FNC = F_X CN0 = 1 DAT = X"))); }},
        {"a scale rule text that does not parse",
         [](Calibset& set) { set.Add(Object::Of(kScaleRules, ID_SCALE_RULES, std::string("CN9 = 1"))); }},
    };
    const Calibset valid = host.calibset;
    uint32_t index = 0;
    for (const Case& c : cases)
    {
        host.calibset = valid;
        c.change(host.calibset);
        host.user.messageBoxes.clear();
        host.log.Clear();
        emg->Open(index, kRoot);
        ASSERT_EQ(Boxes().size(), 1u) << c.what;
        EXPECT_EQ(Boxes()[0], kMajorError) << c.what;
        EXPECT_EQ(host.log.Of(ACT_END_ACTION, kRoot).size(), 1u) << c.what;
        EXPECT_FALSE(emg->Save(index, kRoot)) << c.what;
        // Each document's report now shows the major error: four rows more.
        EXPECT_EQ(ReportRows().size(), 4 * (index + 1)) << c.what;
        ++index;
    }
}

TEST_F(EmgTest, CapabilityTablesAtTheirBoundsAreAccepted)
{
    host.calibset.At("TAB_CAPCYL").value = Sized32({0x81FF});
    host.calibset.At("TAB_CAPIGN").value = Sized32({0x7, 12, 12, 5000});
    emg->Open(0, kRoot);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(emg->Save(0, kRoot));
}

TEST_F(EmgTest, ATableChangeIsCheckedAndAnotherObjectIgnored)
{
    host.calibset.Add(Object::Of("OTHER", 0x7F0, 0)).changed = true;
    emg->Watch("OTHER", "VALSETEMG");
    Open();
    host.ChangeObject(0, "OTHER", int32_t{1});
    EXPECT_TRUE(host.log.All().empty());

    std::vector<uint16_t> engine = Engine();
    engine[ENG_IGNITION_DELAY] = 6000;
    host.ChangeObject(0, kTables[0], engine);
    EXPECT_EQ(ReportRows(),
              std::vector<std::string>{"The ignition delay is not inside the limits allowed by the ECU"});
    EXPECT_TRUE(host.calibset.At(kTables[0]).errorMark);
    EXPECT_FALSE(emg->Save(0, kRoot));

    host.ChangeObject(0, kTables[0], Engine());
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_TRUE(emg->Save(0, kRoot));
}

TEST_F(EmgTest, AnUnchangedOrUnreadableTableChangesNothing)
{
    Open();
    emg->Call("VALSETEMG", 0, kTables[0]); // changed flag not raised
    EXPECT_EQ(host.log.Of(ACT_READ_VALUE).size(), 0u);
    host.calibset.At(kTables[0]).changed = true;
    host.faults.Fail(ACT_READ_VALUE, HOST_ERR_TRANSFER, {kTables[0]});
    emg->Call("VALSETEMG", 0, kTables[0]);
    EXPECT_EQ(host.log.Of(ACT_SET_ERROR_MARK).size(), 0u);
    host.user.messageBoxes.clear();
}

TEST_F(EmgTest, AClosedConfigurationThatFailedItsCheckRefusesTheSave)
{
    Table(0)[ENG_CYLINDERS] = 7;
    emg->Open(0, kRoot);
    EXPECT_FALSE(ReportRows().empty());
    emg->Close(0, kRoot);
    EXPECT_FALSE(emg->Save(0, kRoot));
}

TEST_F(EmgTest, AConnectionSendsTheApplicableItemsOnlyOnAMachineThatPassedItsCheck)
{
    host.calibset.Add(Object::Of(kRules, ID_RULES, std::string("CN0 = 0x2 DAT = VAL_SEQ")));
    Object& item = host.calibset.Add(Object::Of("VAL_SEQ", 0x20010, 5));
    item.syncA = 0, item.syncB = 0;
    emg->Open(0, kRoot);
    emg->Open(8, kRoot);
    host.SetConnection(0, 1);
    EXPECT_TRUE(host.Transmissions().empty());
    host.SetConnection(8, 1);
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(host.Transmissions()[0].name, "VAL_SEQ");
    EXPECT_EQ(host.Transmissions()[0].mode, 3); // on connection
}

TEST_F(EmgTest, AConnectionDuringAFailedCheckSendsAtTheNextPassingCheck)
{
    host.calibset.Add(Object::Of(kRules, ID_RULES, std::string("CN0 = 0x2 DAT = VAL_SEQ")));
    Object& item = host.calibset.Add(Object::Of("VAL_SEQ", 0x20010, 5));
    item.syncA = 0, item.syncB = 0;
    Table(0)[ENG_IGNITION_DELAY] = 6000;
    emg->Open(8, kRoot);
    host.SetConnection(8, 1);
    EXPECT_TRUE(host.Transmissions().empty());
    host.ChangeObject(8, kTables[0], Engine());
    ASSERT_EQ(host.Transmissions().size(), 1u);
    host.ChangeObject(8, kTables[0], Engine());
    EXPECT_EQ(host.Transmissions().size(), 1u); // sent once
}

} // namespace
} // namespace emgtest
