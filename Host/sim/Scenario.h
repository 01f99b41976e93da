#pragma once

// pelmora-sim run: a scenario file (Host/README.md) played against the host stand-in, one
// transcript line per event.

#include <filesystem>
#include <ostream>

namespace sim
{

// Exit status: 0 when the scenario ran, 2 for a bad file, a bad step or a module that fails to
// load, 3 when it ran and the host found problems.
int RunScenario(const std::filesystem::path& file, bool trace, std::ostream& out);

} // namespace sim
