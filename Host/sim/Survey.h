#pragma once

// pelmora-sim demo and check: every module opened on one Calibset, its reports and save verdict
// printed.

#include "host/Calibset.h"

#include <optional>
#include <ostream>
#include <string>

namespace sim
{

// Exit status: 0 all saves accepted, 1 a save refused, 2 a module failed to load or refused
// the handshake, 3 the host found problems (and no module failed).
int Survey(const host::Calibset& calibset, const std::optional<std::string>& onlyModule, std::ostream& out);

// The report windows as the transcript prints them.
void PrintReports(std::ostream& out, const std::string& indent);

} // namespace sim
