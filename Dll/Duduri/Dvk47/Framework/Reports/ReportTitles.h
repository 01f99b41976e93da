#pragma once

#include "Framework/Reports/Report.h"

#include <cstdint>
#include <functional>
#include <string>

class CModuleInstance;

// The Calibset name of the item checked in slot i, as the module knows it.
using SlotNameSource = std::function<std::string(uint32_t slot)>;

// Titles from the host's descriptive text of each slot's item (ACT_GET_VARIABLE_TEXT), in
// capitals. A failed request or a malformed reply is reported and leaves the title empty.
ReportTitleSource HostTextTitles(CModuleInstance& inst, SlotNameSource nameOf);
// The same asked with the payload {-1, 0}.
ReportTitleSource HostTextExTitles(CModuleInstance& inst, SlotNameSource nameOf);
// Titles without host texts: the text textId, one blank and the slot number from 1.
ReportTitleSource NumberedTitles(uint32_t textId);
