// The offline upgrade of old engine and flywheel tables.
#include "EmgFixture.h"

#include "../TableUpgrade.h"

namespace emgtest
{
namespace
{

// A 44-byte engine table: n cylinders, old word 7 the bank offset, ignition and injection of the
// fixture's engine, one named scale pair (the rail 1 vertical) and one naming nothing.
std::vector<uint16_t> OldEngine(uint16_t cylinders, uint16_t offset)
{
    std::vector<uint16_t> t(22, 0);
    t[0] = 44, t[1] = 4, t[6] = cylinders, t[7] = offset;
    t[8] = IGNITION_DISTRIBUTED, t[9] = 0x2, t[10] = 100;
    t[18] = 0x0010, t[19] = 0x0007; // rail 1 vertical: VAR_A
    t[20] = 0x0099, t[21] = 0x0007; // rail 1 horizontal: nothing of that identifier
    return t;
}

std::vector<uint16_t> Angles(const std::vector<uint16_t>& engine)
{
    return {engine.begin() + ENG_FIRST_ANGLE, engine.begin() + ENG_FIRST_ANGLE + ENG_ANGLES};
}

TEST(TableUpgrade, AnglesComeFromTheCylindersAndTheBankOffset)
{
    auto named = [](uint32_t id) { return id == 0x00070010; };
    const std::optional<vyremg::Words> four = vyremg::UpgradeEngineWords(OldEngine(4, 0), named);
    ASSERT_TRUE(four);
    EXPECT_EQ(Angles(*four), (std::vector<uint16_t>{0, 0x4000, 0x8000, 0xC000, 0, 0, 0, 0, 0, 0, 0, 0}));
    const std::optional<vyremg::Words> six = vyremg::UpgradeEngineWords(OldEngine(6, 0x1000), named);
    ASSERT_TRUE(six);
    EXPECT_EQ(Angles(*six),
              (std::vector<uint16_t>{0, 0x1000, 0x5555, 0x6555, 0xAAAB, 0xBAAB, 0, 0, 0, 0, 0, 0}));
    const vyremg::Words& t = *six;
    EXPECT_EQ(t[0], 68);
    EXPECT_EQ((std::vector<uint16_t>{t[2], t[3], t[4], t[5], t[6], t[7]}),
              (std::vector<uint16_t>{25, 27, 29, 31, 6, 0}));
    EXPECT_EQ((std::vector<uint16_t>{t[20], t[21], t[22]}), (std::vector<uint16_t>{1, 2, 100}));
    EXPECT_EQ((std::vector<uint16_t>{t[26], t[27], t[30], t[31], t[32], t[33]}),
              (std::vector<uint16_t>{0, 0xFFFF, 0x0010, 0x0007, 0, 0xFFFF}));
    EXPECT_FALSE(vyremg::UpgradeEngineWords(std::vector<uint16_t>(23, 0), named));
}

TEST(TableUpgrade, AFortyByteFlywheelTakesItsPhasesAndMarkWord)
{
    // 60-2 (A 58 in word 1, N 60 in word 2), main phase type 4 with 4 marks from tooth 3, auxiliary
    // phase on camshaft 2 with 2 marks from tooth 5.
    std::vector<uint16_t> old(20, 0);
    old[0] = 40, old[1] = 58, old[2] = 60, old[3] = 57, old[4] = 56, old[5] = 800;
    old[14] = 4, old[15] = 4, old[16] = 2, old[17] = 2, old[18] = 3, old[19] = 5;
    const std::optional<vyremg::Words> fly = vyremg::UpgradeFlywheelWords(old);
    ASSERT_TRUE(fly);
    const vyremg::Words& t = *fly;
    EXPECT_EQ(t[0], 34);
    EXPECT_EQ(t[FLY_TEETH], 0x3C3A);
    EXPECT_EQ(t[FLY_TOOTH_BOUNDS], 57 * 256 + 56);
    EXPECT_EQ(t[FLY_SYNC_LOST_RPM], 800);
    EXPECT_EQ(t[FLY_PHASES], 0x0804);
    EXPECT_EQ(t[FLY_MARK_WORD], 45);
    EXPECT_EQ(t[13], 0x0304);
    EXPECT_EQ(t[14], 0x0502);
    std::vector<uint16_t> oldest(old.begin(), old.begin() + 18);
    oldest[0] = 36;
    EXPECT_EQ(vyremg::UpgradeFlywheelWords(oldest).value()[13], 0x0004); // its teeth words were 0
    EXPECT_FALSE(vyremg::UpgradeFlywheelWords(std::vector<uint16_t>(17, 0)));
}

class UpgradeTest : public EmgTest
{
protected:
    void SetUp() override
    {
        EmgTest::SetUp();
        host.calibset.Add(Object::Of("VAR_A", 0x00070010, 0));
    }
    void SetUpOld() { Table(0) = OldEngine(4, 0); }
};

TEST_F(UpgradeTest, TheUpgradedEngineTableIsCheckedWhenItsEchoComesInsideOrAfterTheWrite)
{
    for (Echo echo : {Echo::InsideWrite, Echo::AfterExport})
    {
        SetUpOld();
        emg->echo = echo;
        emg->Open(0, kRoot);
        EXPECT_TRUE(ReportRows().empty());
        EXPECT_TRUE(emg->Save(0, kRoot));
        EXPECT_EQ(Writes(kTables[0]), 1u);
        EXPECT_EQ(Table(0).size(), ENGINE_TABLE_WORDS);
        // The echo read the table again, and nothing more.
        EXPECT_EQ(host.log.Of(ACT_READ_VALUE, kTables[0]).size(), 3u);
        EXPECT_EQ(host.log.Of(ACT_WRITE_VALUE, kMask).size(), 1u);
        emg->Close(0, kRoot);
        host.log.Clear();
    }
}

TEST_F(UpgradeTest, NoUpgradeAtAMachine)
{
    SetUpOld();
    emg->Open(8, kRoot);
    EXPECT_EQ(Writes(kTables[0]), 0u);
    EXPECT_FALSE(emg->Save(8, kRoot));
}

TEST_F(UpgradeTest, AFailedUpgradeWriteLeavesNoEchoToSwallowTheNextChange)
{
    SetUpOld();
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_TRANSFER, {kTables[0]});
    emg->echo = Echo::Never;
    emg->Open(0, kRoot);
    EXPECT_FALSE(emg->Save(0, kRoot));
    host.faults.Clear();
    host.user.messageBoxes.clear();
    host.ChangeObject(0, kTables[0], Engine());
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_TRUE(emg->Save(0, kRoot));
}

} // namespace
} // namespace emgtest
