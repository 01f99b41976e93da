#include "host/Testing.h"

#include <gmock/gmock.h>

#include <climits>

namespace
{

struct DisplayCase
{
    const char* exportName;
    int32_t value;
    int32_t flag;
    const char* text;
};

void PrintTo(const DisplayCase& c, std::ostream* os)
{
    *os << c.exportName << "(" << c.value << ", " << c.flag << ")";
}

class VyrDispDisplayTest : public host::HostTest
{
protected:
    void SetUp() override { disp = &host.Load("VyrDisp"); }
    host::Module* disp = nullptr;
};

class VyrDispDisplayCaseTest : public VyrDispDisplayTest, public ::testing::WithParamInterface<DisplayCase>
{
};

TEST_P(VyrDispDisplayCaseTest, ShowsTheValueInEightColumns)
{
    const DisplayCase& c = GetParam();
    EXPECT_EQ(disp->Display(c.exportName, c.value, c.flag), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, VyrDispDisplayCaseTest,
    ::testing::Values(
        // Gear position: disabled below reverse, a gear number above neutral.
        DisplayCase{"GEARPOS", 0x8003, 0, "       3"}, DisplayCase{"GEARPOS", 0x7FFF, 0, " REVERSE"},
        DisplayCase{"GEARPOS", 0x8000, 0, " NEUTRAL"}, DisplayCase{"GEARPOS", 0x7FFE, 0, "DISABLED"},
        DisplayCase{"GEARPOS", -5, 0, "DISABLED"}, DisplayCase{"GEARPOS", 0x7FF0, 1, "     -16"},
        DisplayCase{"GEARPOS", 0x8000, 1, "->STABLE"},
        // Words of their own for a variation; any other variation is unknown.
        DisplayCase{"GEARPSH", 0x7FFF, 0, "    DOWN"}, DisplayCase{"GEARPSH", 0x8001, 1, "    ->UP"},
        DisplayCase{"GEARPSH", 0x8000, 1, "->STABLE"}, DisplayCase{"GEARPSH", 5, 1, " UNKNOWN"},
        DisplayCase{"GEARPSH", 5, 0, " UNKNOWN"}, DisplayCase{"TURBOMODE", 1, 0, "     RPM"},
        DisplayCase{"TURBOMODE", 0x7FFF, 1, " ->PRESS"}, DisplayCase{"TURBOMODE", 0x8002, 1, " UNKNOWN"},
        // A variation's direction only.
        DisplayCase{"TYPCAPTVOL", 1, 0, "    HALL"}, DisplayCase{"TYPCAPTVOL", 2, 0, " UNKNOWN"},
        DisplayCase{"TYPCAPTVOL", 0x7000, 1, "->INDUCT"}, DisplayCase{"TYPCAPTVOL", 0x9000, 1, "  ->HALL"},
        DisplayCase{"RSTISTATE", 0, 0, "     LET"}, DisplayCase{"RSTISTATE", 0x8000, 1, "->STABLE"},
        DisplayCase{"RSTISTATE", 0x7FFF, 1, "   ->LET"}, DisplayCase{"RSTISTATE", 0x8001, 1, " ->RESET"},
        // Hundredths with three decimals; the acceleration always as a variation.
        DisplayCase{"TURBOSPEED", 12345, 0, " 123.450"}, DisplayCase{"TURBOSPEED", 5, 0, "   0.050"},
        DisplayCase{"TURBOSPEED", 0x8000 + 250, 1, "+  2.500"},
        DisplayCase{"TURBOSPEED", 0x8000 - 250, 1, "-  2.500"},
        DisplayCase{"TURBOACCEL", 0x8000 + 250, 0, "+  2.500"},
        DisplayCase{"TURBOACCEL", 0x8000 - 12345, 1, "-123.450"},
        // The state words, and the common variation form.
        DisplayCase{"TYPTARGLIM", 2, 0, "INJ+IGNI"}, DisplayCase{"TYPTARGLIM", 0x8010, 1, "     +16"},
        DisplayCase{"LOADSTATE", 0, 0, "TICK OVR"}, DisplayCase{"ENGSTATE", 2, 0, " RUNNING"},
        DisplayCase{"ENGSTATE", 3, 0, " UNKNOWN"}, DisplayCase{"LIMSTATE", 1, 0, "  RUNLIM"},
        DisplayCase{"LIMACTIV", 0, 0, "  RUNLIM"}, DisplayCase{"LIMACTIV", 1, 0, "  MOVLIM"},
        DisplayCase{"LMBSTATE", 3, 0, "DISABLED"}, DisplayCase{"BANGSTATE", 0, 0, "    OVER"},
        DisplayCase{"BANGSTATE", 2, 0, "      ON"}, DisplayCase{"ERRORSTATE", 1, 0, "   ERROR"},
        DisplayCase{"ERVITSTATE", 0x7FFF, 0, " MOD_ACT"}, DisplayCase{"ERVITSTATE", 0x8004, 0, " ERR_A+S"},
        DisplayCase{"STAFLATPMF", 2, 0, " WAITING"}, DisplayCase{"STAFLATPMF", 0x8000, 1, "->STABLE"},
        // Words for the ends, a signed amount between.
        DisplayCase{"LIMFLATPMF", 0, 0, "  ALWAYS"}, DisplayCase{"LIMFLATPMF", 0x8000, 0, "   NEVER"},
        DisplayCase{"LIMFLATPMF", 0x8064, 0, "    +100"},
        // The standard word for 0, else the number.
        DisplayCase{"RAZDIFELM", 0, 0, "STANDARD"}, DisplayCase{"RAZDIFELM", 1234, 0, "    1234"},
        DisplayCase{"ATTMAXELM", -1, 0, "4294967295"},
        // A ratio of 0x8000 offset by 0x4000, its variation centred on 0x4000.
        DisplayCase{"RCOMAXELM", 0, 0, "STANDARD"}, DisplayCase{"RCOMAXELM", 0x4000, 0, "1.000000"},
        DisplayCase{"RCOMAXELM", 0x2000, 0, "0.750000"}, DisplayCase{"RCOMAXELM", 0x4000, 1, "->STABLE"},
        DisplayCase{"RCOMAXELM", 0x3FF0, 1, "     -16"},
        // The ends of the 32-bit range: differences and sums taken wide enough.
        DisplayCase{"GEARPOS", INT_MIN, 1, "+2147450880"}, DisplayCase{"GEARPOS", INT_MAX, 0, "2147450879"},
        DisplayCase{"TURBOSPEED", INT_MIN, 1, "-21475164.160"},
        DisplayCase{"TURBOACCEL", INT_MAX, 0, "+21474508.790"},
        DisplayCase{"RCOMAXELM", INT_MAX, 0, "65536.499969"},
        DisplayCase{"RCOMAXELM", INT_MIN, 1, "+2147467264"}));

// Every export at the ends of the range, both forms: under the sanitizers, nothing overflows.
TEST_F(VyrDispDisplayTest, EveryExportTakesTheWholeRange)
{
    for (const char* name :
         {"GEARPOS",   "GEARPSH",    "TYPCAPTVOL", "TYPTARGLIM", "TURBOSPEED", "TURBOACCEL", "LOADSTATE",
          "ENGSTATE",  "LIMSTATE",   "LIMACTIV",   "LMBSTATE",   "BANGSTATE",  "ERRORSTATE", "ERVITSTATE",
          "TURBOMODE", "LIMFLATPMF", "STAFLATPMF", "RSTISTATE",  "RAZDIFELM",  "ATTMAXELM",  "RCOMAXELM"})
        for (int32_t value : {INT_MIN, INT_MIN + 1, -1, INT_MAX - 1, INT_MAX})
            for (int32_t flag : {0, 1, -1})
                EXPECT_GE(disp->Display(name, value, flag).size(), 8u)
                    << name << "(" << value << ", " << flag << ")";
}

} // namespace
