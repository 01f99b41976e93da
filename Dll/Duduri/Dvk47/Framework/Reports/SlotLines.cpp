#include "Framework/Reports/SlotLines.h"

#include "Framework/Reports/Report.h"

void SetSlotLines(CZorReportBase* report, int slot, const std::vector<std::wstring>& lines)
{
    auto* slotted = dynamic_cast<CZorReport*>(report);
    if (!slotted)
        return;
    std::wstring text;
    for (const std::wstring& line : lines)
        text += (text.empty() ? L"" : L"\n") + line;
    slotted->SetText(slot, text);
}
