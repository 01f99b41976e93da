// pelmora-sim: the host stand-in as a command.
//   pelmora-sim demo
//   pelmora-sim check FILE.json [--module NAME]
//   pelmora-sim run SCENARIO.json [--trace]

#include "Scenario.h"
#include "Survey.h"

#include "host/CalibsetFile.h"
#include "host/ModuleCatalog.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace
{

int Usage()
{
    std::cerr << "usage: pelmora-sim demo\n"
                 "       pelmora-sim check FILE.json [--module NAME]\n"
                 "       pelmora-sim run SCENARIO.json [--trace]\n";
    return 2;
}

int Check(const std::filesystem::path& file, const std::optional<std::string>& module)
{
    host::Calibset calibset;
    try
    {
        calibset = host::LoadCalibset(file);
    }
    catch (const host::FileError& error)
    {
        std::cerr << "pelmora-sim: " << error.what() << "\n";
        return 2;
    }
    std::cout << "Calibset " << file.string() << "\n";
    return sim::Survey(calibset, module, std::cout);
}

// The demo shows refused saves as a matter of course; only a broken setup fails it.
int Demo()
{
    const int status = Check(host::BinDir() / "examples" / "demo.json", std::nullopt);
    return status == 1 ? 0 : status;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "demo")
        return args.size() <= 1 ? Demo() : Usage();
    if (args[0] == "check" && args.size() == 2)
        return Check(args[1], std::nullopt);
    if (args[0] == "check" && args.size() == 4 && args[2] == "--module")
        return Check(args[1], args[3]);
    if (args[0] == "run" && (args.size() == 2 || (args.size() == 3 && args[2] == "--trace")))
        return sim::RunScenario(args[1], args.size() == 3, std::cout);
    return Usage();
}
