// The check's rules as the host sees them: report lines, check state (through the save and the
// error mark), rewritten tooth tables.
#include "EmgFixture.h"

#include "../TableUpgrade.h"

#include <functional>

namespace emgtest
{
namespace
{

using Tables = std::vector<std::vector<uint16_t>>;

struct CheckCase
{
    const char* what;
    std::function<void(Tables&, Calibset&)> change;
    std::vector<std::string> lines;
    bool saves; // the check passed (state 1) or only left rail scale lines
};

// The engine and flywheel tables after the change, with the tooth tables the check would make
// (so that only the rule under test speaks).
void Regenerate(Tables& t)
{
    const vyremg::ToothTables teeth = Teeth(t[0], t[1]);
    std::vector<uint16_t> fly = t[1];
    vyremg::ToothTables ignored;
    vyremg::GenerateFlywheelTables(fly, t[0], ignored);
    t[1] = fly;
    t[2] = teeth.interval, t[3] = teeth.angle, t[4] = teeth.position, t[5] = teeth.reference;
}

void Phase(Tables& t, uint16_t phases, uint16_t main, uint16_t markWord)
{
    t[1][FLY_PHASES] = phases;
    t[1][FLY_FIRST_PHASE_INPUT] = main;
    t[1][FLY_MARK_WORD] = markWord;
}

const std::string k18104 =
    "The ECU does not own enougth ignition channels for the selected type of ignition with ";

TEST_F(EmgTest, TheRulesGiveTheirLinesAndState)
{
    const CheckCase cases[] = {
        {"valid", [](Tables&, Calibset&) {}, {}, true},
        {"59 teeth of 60",
         [](Tables& t, Calibset&) { t[1][FLY_TEETH] = 0x3C3B, t[1][FLY_MARK_WORD] = 59; },
         {"The ECU does not allow the selected teeth # for the flywheel"},
         false},
        {"two references on 57 teeth",
         [](Tables& t, Calibset&) { t[1][FLY_TEETH] = FlywheelWord(57, 2, 60), t[1][FLY_MARK_WORD] = 57; },
         {"The number of teeth of the flywheel cannot fit with the selected number of references"},
         false},
        {"regular teeth, main phase type 1",
         [](Tables& t, Calibset&) { t[1][FLY_TEETH] = 0x2424, Phase(t, 0x0001, 0x0001, 36); },
         {"Selected main phase type does not match with flywheel teeth configuration"},
         false},
        {"a wheel of 60 teeth",
         [](Tables& t, Calibset&) { t[1][FLY_TEETH] = 0x3C3C, t[1][FLY_MARK_WORD] = 60; },
         {"The ECU does not allow the selected teeth # for the flywheel"},
         false},
        {"7 cylinders",
         [](Tables& t, Calibset&) { t[0][ENG_CYLINDERS] = 7; },
         {"The ECU cannot manage the selected number of cylinders"},
         false},
        {"decreasing angles",
         [](Tables& t, Calibset&) { t[0][10] = 0x3000; },
         {"The angles between cylinders must no decrease"},
         false},
        {"4 ignition channels, unopposed angles",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPIGN").value = Sized32({0x7, 2, 12, 5000});
             t[0][11] = 0xB000;
         },
         {"The selected number of cylinders requests the angles between cylinders to be paired with 360\xB0 "
          "opposition"},
         false},
        {"banks without capability",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPCYL").value = Sized32({0x01FF});
             t[0][ENG_TWO_BANKS] = 0x5;
         },
         {"The ECU does not allow the management of cylinders banks"},
         false},
        {"banks of 6 cylinders on 4 channels",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPIGN").value = Sized32({0x7, 4, 12, 5000});
             t[0][ENG_CYLINDERS] = 6, t[0][ENG_TWO_BANKS] = 0x15;
             for (size_t i = 0; i < 6; ++i)
                 t[0][8 + i] = static_cast<uint16_t>(i * 0x2AAA);
         },
         {"The selected cylinders number does not allow the cylinders banks management"},
         false},
        {"uneven banks",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPIGN").value = Sized32({0x7, 2, 12, 5000});
             t[0][ENG_TWO_BANKS] = 0x7;
         },
         {"For the selected number of cylinders, the two banks must have the same number of cylinders"},
         false},
        {"irregular banks",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPIGN").value = Sized32({0x7, 2, 12, 5000});
             t[0][ENG_TWO_BANKS] = 0x3; // bank 2: 0 and 0x4000, not 360 degrees apart
         },
         {"For the selected number of cylinders, each banc must be as a regular angles engine"},
         false},
        {"regular banks",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPIGN").value = Sized32({0x7, 2, 12, 5000});
             t[0][ENG_TWO_BANKS] = 0xA; // bank 1: 0, 0x8000; bank 2: 0x4000, 0xC000
         },
         {},
         true},
        {"camshaft unknown",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPPHA").value = Sized32({0x1F, 0xE});
             (void)t;
         },
         {"The camshaft assigned to the main phase is not known by the ECU"},
         false},
        {"type 3 marks 20",
         [](Tables& t, Calibset&) { Phase(t, 0x0003, 0x0014, 58); },
         {"The ECU does not allow the selected main phase teeth number"},
         false},
        {"type 4 marks 4: mark word 45",
         [](Tables& t, Calibset&) { Phase(t, 0x0004, 0x0004, 45); },
         {},
         true},
        {"type 4 marks 4, wrong mark word",
         [](Tables& t, Calibset&) { Phase(t, 0x0004, 0x0004, 44); },
         {"Main phase mark is not identified by the ECU"},
         false},
        {"type 1 tooth past a turn",
         [](Tables& t, Calibset&) { Phase(t, 0x0001, 0x3A01, 58); },
         {"Camshaft tooth of main phase measurement not correct"},
         false},
        {"type 6",
         [](Tables& t, Calibset&) { Phase(t, 0x0006, 0x0001, 58); },
         {"Selected main phase type mark is not known"},
         false},
        {"auxiliaries on one camshaft",
         [](Tables& t, Calibset&)
         {
             t[1][FLY_PHASES] = 0x0002 | 0x1 << 10 | 0x1 << 12;
             t[1][14] = 0x0001, t[1][15] = 0x0001;
         },
         {"The same camshaft has been assigned to several phases"},
         false},
        {"auxiliary without main phase",
         [](Tables& t, Calibset&)
         {
             Phase(t, 0x0400, 0, 0);
             t[1][14] = 0x0001;
             t[1][FLY_TEETH] = 0x3C3A;
         },
         {"Auxiliary phases need a valid main phase"},
         false},
        {"auxiliary 2 of 17 marks, tooth past the cycle",
         [](Tables& t, Calibset&)
         {
             t[1][FLY_PHASES] = 0x0002 | 0x2 << 12;
             t[1][15] = 0x7411;
         },
         {"The ECU does not allow the selected teeth number for auxiliary phase 2",
          "Crankshaft tooth measurement not correct for auxiliary phase 2"},
         false},
        {"direct injection without phase",
         [](Tables& t, Calibset&)
         {
             Phase(t, 0x0000, 0, 0);
             t[0][ENG_INJECTION] = 0x4;
         },
         {"Direct injection cannot be executed without engine phased configuration"},
         false},
        {"two rails on 6 channels",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPINJ").value = Sized32({0x81FF, 6, 0, 1000, 4000, 0});
             t[0][ENG_INJECTION] = 0x10;
         },
         {"The ECU does not own enougth injection channels for the selected kind of injection and 2 rails "
          "with 4 "
          "cylinders"},
         false},
        {"peak and hold in range on its step",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPINJ").value = Sized32({0x81FF, 12, 0, 1000, 4000, 50});
             t[0][ENG_INJECTION] = 0x8002, t[0][23] = 1000, t[0][24] = 4000, t[0][25] = 1500;
         },
         {},
         true},
        {"peak and hold off its step",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPINJ").value = Sized32({0x81FF, 12, 0, 1000, 4000, 50});
             t[0][ENG_INJECTION] = 0x8002, t[0][23] = 1000, t[0][24] = 4000, t[0][25] = 1510;
         },
         {"The ECU does not allow the selected Peak and Hold mode for injection"},
         false},
        {"two injection bits",
         [](Tables& t, Calibset&) { t[0][ENG_INJECTION] = 0x3; },
         {"The ECU does not allow the selected injection configuration"},
         false},
        {"static on 2 channels, delay too long",
         [](Tables& t, Calibset& set)
         {
             set.At("TAB_CAPIGN").value = Sized32({0x7, 2, 12, 5000});
             t[0][ENG_IGNITION] = 0x4, t[0][ENG_IGNITION_DELAY] = 5001;
         },
         {"The ignition delay is not inside the limits allowed by the ECU", k18104 + "4 cylinders"},
         false},
        {"distributed, 8 cylinders on a 18-2 wheel",
         [](Tables& t, Calibset&)
         {
             t[1][FLY_TEETH] = FlywheelWord(16, 1, 18), t[1][FLY_MARK_WORD] = 16;
             t[0][ENG_CYLINDERS] = 8;
             for (size_t i = 0; i < 8; ++i)
                 t[0][8 + i] = static_cast<uint16_t>(i * 0x2000);
         },
         {"Distributed ignition for that flywheel type and engine cylinder # needs at least 18 teeth"},
         false},
        {"no ignition type",
         [](Tables& t, Calibset&) { t[0][ENG_IGNITION] = 0; },
         {"The ECU does not allow the selected ignition configuration"},
         false},
        {"rail 2 map without scales",
         [](Tables& t, Calibset& set)
         {
             set.Add(Object::Of(kRailMaps, ID_RAIL_MAPS, Sized32({0x7E0, 0x7E1})));
             set.Add(Object::Of("MAP_RAIL2", 0x7E0, 0)).kind = Kind::Map;
             t[0][ENG_INJECTION] = 0x10;
         },
         {"No scale data selected on injectors rail piloting map ( rail 2 )"},
         true},
        {"rail 2 map scale unknown",
         [](Tables& t, Calibset& set)
         {
             set.Add(Object::Of(kRailMaps, ID_RAIL_MAPS, Sized32({0x7E0})));
             set.Add(Object::Of("MAP_RAIL2", 0x7E0, 0)).kind = Kind::Map;
             t[0][ENG_INJECTION] = 0x10, t[0][26] = 0x1234, t[0][27] = 0;
         },
         {"Verticale scale data not existing on rail piloting map ( rail 2 )"},
         true},
        {"engine table of 44 bytes at a machine",
         [](Tables& t, Calibset&)
         { t[0] = std::vector<uint16_t>(t[0].begin(), t[0].begin() + 22), t[0][0] = 44; },
         {"CALIBSET MAJOR ERROR",
          "This Calibset cannot be used and cannot be saved:", "Engine configuration not known by the ECU"},
         false},
        {"format 3",
         [](Tables& t, Calibset&) { t[0][ENG_FORMAT] = 3; },
         {"CALIBSET MAJOR ERROR",
          "This Calibset cannot be used and cannot be saved:", "Engine configuration not known by the ECU"},
         false},
        {"an empty tooth table",
         [](Tables& t, Calibset&) { t[3] = {2}; },
         {"FlyWheel tables configuration general error"},
         false},
    };
    const Calibset valid = host.calibset;
    uint32_t index = 8;
    for (const CheckCase& c : cases)
    {
        host.calibset = valid;
        Tables t;
        for (size_t k = 0; k < kTables.size(); ++k)
            t.push_back(Table(k));
        c.change(t, host.calibset);
        if (t[0].size() == ENGINE_TABLE_WORDS && t[3].size() > 1)
            Regenerate(t);
        for (size_t k = 0; k < kTables.size(); ++k)
            Table(k) = t[k];
        for (const std::string& table : kTables)
            host.calibset.At(table).errorMark = false;
        emg->Open(index, kRoot);
        std::vector<std::string> rows;
        for (const ReportView& view : OpenReports())
            if (view.templateId == 1013 && !view.rows.empty() && view.visible)
                for (const std::wstring& row : view.rows)
                    rows.push_back(plat::WideToAnsi(row));
        EXPECT_EQ(rows, c.lines) << c.what;
        EXPECT_EQ(emg->Save(index, kRoot), c.saves) << c.what;
        EXPECT_EQ(host.calibset.At(kTables[0]).errorMark, !c.saves) << c.what;
        EXPECT_TRUE(Boxes().empty()) << c.what << " " << (Boxes().empty() ? "" : Boxes()[0]);
        emg->Close(index, kRoot);
        ++index;
    }
}

TEST_F(EmgTest, ToothTablesThatDifferAreRewrittenOfflineAndAFaultOnAMachine)
{
    Table(3)[5] ^= 1;
    Table(1)[FLY_PITCH] = 0;
    emg->Open(0, kRoot);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_TRUE(emg->Save(0, kRoot));
    EXPECT_EQ(Writes(kTables[1]), 1u);
    EXPECT_EQ(Writes(kTables[3]), 1u);
    EXPECT_EQ(Writes(kTables[2]) + Writes(kTables[4]) + Writes(kTables[5]), 0u);
    EXPECT_EQ(Table(1), Flywheel());
    EXPECT_EQ(Table(3), Teeth().angle);

    Table(3)[5] ^= 1;
    emg->Open(8, kRoot);
    EXPECT_EQ(ReportRows(),
              std::vector<std::string>{"Flywheel description tables are erroneous or not optimized : "
                                       "the engine does not run correctly or at its best"});
    EXPECT_FALSE(emg->Save(8, kRoot));
}

TEST_F(EmgTest, AMissingTableFailsTheCheckAndKeepsItsState)
{
    host.calibset.At(kTables[4]).flags = 0;
    emg->Open(0, kRoot);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_TRUE(host.log.Of(ACT_SET_ERROR_MARK).empty());
    EXPECT_TRUE(emg->Save(0, kRoot)); // not received: nothing to refuse yet
}

} // namespace
} // namespace emgtest
