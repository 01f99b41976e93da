#pragma once

#include <cstdint>
#include <vector>

class CGeaInstance;

// The setting dialogs' repair of their copy of the gearbox table, so that every page starts from a
// table the check accepts: a copy of unknown layout, or one that is not the header and whole gears,
// becomes the default table; a copy that did not check valid is brought into line with the ECU's
// gear count and options and the inputs' ranges. The interventions the switch or the commands rule
// out are always trimmed.
std::vector<uint16_t> RepairedGearboxTable(CGeaInstance& instance, std::vector<uint16_t> copy);

// The interventions a table may keep: none at downshift with an On-Off switch, no throttle
// modification without a motorised throttle.
void TrimInterventions(std::vector<uint16_t>& table, bool motorisedThrottle);
