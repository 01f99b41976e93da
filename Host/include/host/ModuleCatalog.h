#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host
{

// What the host knows of a module library before loading it: its file stem, its handshake
// export, and the suffix of its open, close and save exports ("SETCMD": RUNSETCMD, CLSSETCMD,
// SAVSETCMD; empty for a module that has none).
struct ModuleInfo
{
    std::string name;
    std::string handshake;
    std::string suffix;
};

const std::vector<ModuleInfo>& ModuleCatalogue();
// The catalogue entry of that name; for a library the catalogue does not know, handshake
// "<NAME>100" and no open export.
ModuleInfo FindModuleInfo(const std::string& name);

// The folder of the running program, where every module library is built.
std::filesystem::path BinDir();

} // namespace host
