#include "ModuleTable.h"

#include "calibsets/Calibsets.h"

#include "host/ModuleCatalog.h"

namespace bench
{

namespace
{

// A selector display export (duty cycle or gain): the item is not read.
DisplayCall Selector(const char* exportName, int32_t value)
{
    return {exportName, 0, value, 0};
}

// A display export without instance.
DisplayCall Plain(const char* exportName, int32_t value, int32_t flag = 0)
{
    return {exportName, 0, value, flag, false};
}

} // namespace

const std::vector<ModuleEntry>& ModuleTable()
{
    static const std::vector<ModuleEntry> table = {
        {
            .library = "VyrCmd",
            // Output 3 is a PWM command (map 0x30003, value 0x40003), output 1 an ON/OFF one.
            .displays = {{"VALAUXCMD", 0x30003, 0x4000, 0},
                         {"VALAUXCMD", 0x30001, 1, 0},
                         {"VARAUXCMD", 0x40003, 0x2000, 0},
                         Selector("CAMRCMCMD", 0x6000),
                         Selector("CEMRCMCMD", 0x9000),
                         Selector("CA0RCOCMD", 0x3000),
                         Selector("CA1RCOCMD", 0xFFFF),
                         Selector("CE0RCOCMD", 0x7000),
                         Selector("CE1RCOCMD", 0x4000),
                         Selector("EL0RCOCMD", 0x3000),
                         Selector("EL1RCOCMD", 0x3000),
                         Selector("CA0PIDCMD", 0x9000),
                         Selector("CA1PIDCMD", 0x9000),
                         Selector("CE0PIDCMD", 0x7000),
                         Selector("CE1PIDCMD", 0x8000),
                         Selector("EL0PIDCMD", 0x9000),
                         Selector("EL1PIDCMD", 0x9000)},
            .build = BuildVyrCmd,
            .axis = "outputs",
            .sizes = {1, 8, 32},
        },
        {
            .library = "VyrSen",
            // The first measurement and its conversion map (BuildVyrSen).
            .displays = {{"VALADCSEN", 0x5000, 0x4000, 0},
                         {"VALAUXSEN", 0x10000, 0x4000, 0},
                         {"VALMPCUNS", 0x1000, 0x4000, 0},
                         {"VALMPCSIG", 0x1000, 0x4000, 0},
                         {"VALMPCREF", 0x1000, 0x4000, 0},
                         {"MAPAUXSEN", 0x5000, 0x4000, 0}},
            .build = BuildVyrSen,
            .axis = "measurements",
            .sizes = {1, 32, 128},
        },
        // Modules of fixed size: the demo's configurations.
        {.library = "VyrBng", .file = "examples/demo.json"},
        {.library = "VyrMrg", .file = "examples/demo.json"},
        {.library = "VyrLim", .file = "examples/demo.json"},
        {.library = "VyrRsw", .file = "examples/demo.json"},
        {.library = "VyrTmo", .file = "examples/demo.json"},
        // Its tables keep their size: measured on the most cylinders the ECU drives.
        {.library = "VyrEmg", .build = BuildVyrEmg, .axis = "cylinders", .sizes = {12}},
        {.library = "VyrPmf", .file = "examples/demo.json"},
        {.library = "VyrGea", .file = "examples/demo.json"},
        {.library = "VyrCal", .file = "examples/demo.json"},
        {.library = "QenBnk", .file = "examples/demo.json"},
        {
            .library = "VyrTur",
            .build = BuildVyrTur,
            .axis = "packs",
            .sizes = {1, 4, 16},
        },
        {
            .library = "VyrCmp",
            .displays = {Plain("AFFGLIC", 0x7FFF, 1), Plain("AFFCBNG", 1), Plain("AFFCLMB", 0x8000, 1)},
            .file = "examples/demo.json",
        },
        {
            .library = "VyrVit",
            .displays = {Plain("TIMVITERR", 12345), Plain("TIMMODERR", 0), Plain("TIMVITOUT", 0x84D2, 1)},
            .file = "examples/demo.json",
        },
        {
            .library = "VyrDep",
            .displays = {Plain("ENREGDEP", 5), Plain("ENREGDEP", 0x7FFF, 1)},
            .file = "examples/demo.json",
        },
        {.library = "VyrMds", .file = "examples/demo.json"},
        {.library = "VyrSrn", .file = "examples/demo.json"},
        {
            .library = "VyrDisp",
            // Values that reach each export's number or word, and one variation per form.
            .displays =
                {Plain("GEARPOS", 0x8003),    Plain("GEARPSH", 0x8001, 1),  Plain("TYPCAPTVOL", 0x9000, 1),
                 Plain("TYPTARGLIM", 2),      Plain("TURBOSPEED", 12345),   Plain("TURBOACCEL", 0x80FA),
                 Plain("LOADSTATE", 2),       Plain("ENGSTATE", 0x8010, 1), Plain("LIMSTATE", 1),
                 Plain("LIMACTIV", 1),        Plain("LMBSTATE", 3),         Plain("BANGSTATE", 2),
                 Plain("ERRORSTATE", 1),      Plain("ERVITSTATE", 0x8004),  Plain("TURBOMODE", 0x7FFF, 1),
                 Plain("LIMFLATPMF", 0x8064), Plain("STAFLATPMF", 3),       Plain("RSTISTATE", 0x7FFF, 1),
                 Plain("RAZDIFELM", 1234),    Plain("ATTMAXELM", 99),       Plain("RCOMAXELM", 0x2000)},
            .build = BuildVyrDisp,
            .axis = "start",
            .sizes = {1},
        },
        {
            .library = "VyrPil",
            // Module 0 (coordinate) and module 1 (average): their map cells and variables.
            .displays = {{"MAPPILOT", 0x2000, 0x8005, 0},
                         {"VALPILOT", 0x3000, 0x8005, 0},
                         {"MAPPILOT", 0x2001, 0x0020, 0},
                         {"VALPILOT", 0x3001, 0x8005, 0}},
            .build = BuildVyrPil,
            .axis = "modules",
            .sizes = {1, 8, kMaxPilModules},
        },
        {
            .library = "VyrXcan",
            // A reception variable in decimal, a variation of it, and another variable in hexadecimal.
            .displays = {{"VALXCAN", 0x200001, 0x8005, 0},
                         {"VALXCAN", 0x200001, 0x8005, 1},
                         {"VALXCAN", 0x800002, 0x1A, 0}},
            .build = BuildVyrXcan,
            .axis = "frames",
            .sizes = {1, 8, kMaxXcanFrames},
        },
        {
            .library = "VyrYcan",
            .displays = {{"VALYCAN", 0x220001, 0x8005, 1}, {"VALYCAN", 0x800012, 0x1A, 0}},
            .file = "examples/demo.json",
        },
        // No open export and no display: measured for its load and its memory only.
        {.library = "VyrMis"},
        {.library = "EtaM47"},
        // Display exports only: the engine state display has no open export to measure.
        {.library = "M47Disp",
         .displays = {Plain("CMDPSHPLL", 5), Plain("CMDPKHLD", 0x7FFF, 1)},
         .file = "examples/demo.json"},
    };
    return table;
}

const std::vector<OpenCase>& ExtraOpenCases()
{
    static const std::vector<OpenCase> cases = {
        // The most outputs VyrCmd accepts, each faulty: the report's cost must stay linear in its rows.
        {"VyrCmd", "10922 outputs reported", BuildVyrCmdReported, 10922},
    };
    return cases;
}

std::vector<const ModuleEntry*> PresentModules()
{
    std::vector<const ModuleEntry*> present;
    for (const ModuleEntry& entry : ModuleTable())
        if (std::filesystem::exists(host::BinDir() / (entry.library + ".so")))
            present.push_back(&entry);
    return present;
}

} // namespace bench
