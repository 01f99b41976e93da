#pragma once

#include <string>
#include <vector>

class CZorReportBase;

// Sets one slot of a slotted report to these lines, one under the other; no lines empty the slot.
// Nothing for a report of the single-text form or none.
void SetSlotLines(CZorReportBase* report, int slot, const std::vector<std::wstring>& lines);
