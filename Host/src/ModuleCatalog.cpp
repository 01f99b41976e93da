#include "host/ModuleCatalog.h"

#include <algorithm>
#include <cctype>
#include <unistd.h>

namespace host
{

const std::vector<ModuleInfo>& ModuleCatalogue()
{
    static const std::vector<ModuleInfo> catalogue = {
        {"VyrCmd", "VYRCMD100", "SETCMD"},  {"VyrSen", "VYRSEN100", "SETSEN"},
        {"VyrPil", "VYRPIL100", "SETPIL"},  {"VyrEmg", "VYREMG100", "SETEMG"},
        {"VyrCal", "VYRCAL100", "SETCAL"},  {"VyrGea", "VYRGEA100", "SETGEA"},
        {"VyrXcan", "VYRXCA100", "SETXCA"}, {"VyrYcan", "VYRYCA100", "SETYCA"},
        {"VyrSrn", "VYRSRN100", "SETSRN"},  {"VyrVit", "VYRVIT100", "SETVIT"},
        {"VyrDep", "VYRDEP100", "SETDEP"},  {"EtaM47", "ETAM47100", ""},
        {"VyrMds", "VYRMDS100", "SETMDS"},  {"VyrTur", "VYRTUR100", "SETTUR"},
        {"VyrPmf", "VYRPMF100", "SETPMF"},  {"VyrLim", "VYRLIM100", "SETLIM"},
        {"VyrCmp", "VYRCMP100", "SETCMP"},  {"VyrTmo", "VYRTMO100", "SETTMO"},
        {"VyrBng", "VYRBNG100", "SETBNG"},  {"VyrRsw", "VYRRSW100", "SETRSW"},
        {"VyrMrg", "VYRMRG100", "SETMRG"},  {"QenBnk", "QENBNK100", "SETBNK"},
        {"VyrMis", "VYRMIS100", ""},        {"VyrDisp", "VYRDISP100", "TIMBOB"},
        {"M47Disp", "M47DISP100", ""},
    };
    return catalogue;
}

ModuleInfo FindModuleInfo(const std::string& name)
{
    for (const ModuleInfo& info : ModuleCatalogue())
        if (info.name == name)
            return info;
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return {name, upper + "100", ""};
}

std::filesystem::path BinDir()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path();
    return self.parent_path();
}

} // namespace host
