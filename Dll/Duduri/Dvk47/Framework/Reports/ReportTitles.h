#pragma once

#include "Framework/Reports/Report.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// The slotted report of a module that checks one item per slot, under the host's main window:
// one slot per name, titled by the host's text of the name, or no slot for the report of a
// failed open (one untitled section in a form of sections only).
std::unique_ptr<CZorReport> ItemSlotsReport(CModuleInstance& inst, const std::wstring& caption,
                                            const ReportForm& form, const std::vector<std::string>& names,
                                            bool withSlots);
