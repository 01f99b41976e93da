#include "ModuleTable.h"

namespace hostfuzz
{

const std::vector<FuzzModule>& ModuleTable()
{
    static const std::vector<FuzzModule> table{
        {"VyrCmd", "examples/demo.json", "TAB_CNFCMD"},
        {"VyrSen", "examples/demo.json", "TAB_CNFMES"},
        {"EtaM47", "examples/demo.json", "ETA"},
        {"VyrLim", "examples/demo.json", "CNF_LIM"},
        {"VyrMrg", "examples/demo.json", "TAB_CNFMRG"},
        {"VyrDisp", "examples/demo.json", "TIM_DWELL_0"},
        {"VyrMis", "examples/demo.json", "MIS_CUTOFF"},
        {"VyrBng", "examples/demo.json", "TAB_CNFBNG"},
        {"VyrTur", "examples/demo.json", "CNF_TUR"},
        {"M47Disp", "examples/demo.json", "ETAT_REGIME"},
        {"VyrCmp", "examples/demo.json", "TAB_CNFCMP"},
        {"VyrEmg", "examples/demo.json", "CNF_EMG"},
        {"VyrPmf", "examples/demo.json", "TAB_CNFPMF"},
        {"VyrPil", "examples/demo.json", "TAB_CNFPIL"},
        {"VyrGea", "examples/demo.json", "CNF_GEA"},
        {"VyrDep", "examples/demo.json", "CNF_DEP"},
        {"VyrVit", "examples/demo.json", "TAB_CNFVIT"},
        {"VyrRsw", "examples/demo.json", "TAB_CNFRSW"},
        {"VyrXcan", "examples/demo.json", "CNF_XCAN"},
        {"VyrYcan", "examples/demo.json", "CNF_YCAN"},
        {"QenBnk", "examples/demo.json", "CNF_BNK"},
        {"VyrMds", "examples/demo.json", "CNF_MDS"},
        {"VyrTmo", "examples/demo.json", "TAB_CNFTMO"},
        {"VyrSrn", "examples/demo.json", "CNF_SRN"},
        {"VyrCal", "examples/demo.json", "CNF_CAL"},
    };
    return table;
}

const FuzzModule* FindFuzzModule(const std::string& library)
{
    for (const FuzzModule& module : ModuleTable())
        if (module.library == library)
            return &module;
    return nullptr;
}

} // namespace hostfuzz
