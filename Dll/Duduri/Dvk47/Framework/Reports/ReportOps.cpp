#include "Framework/Reports/ReportOps.h"

#include "Framework/Reports/Report.h"
#include "Framework/Reports/TextReport.h"

void SetGeneralText(CZorReportBase& report, const std::wstring& text)
{
    if (auto* slotted = dynamic_cast<CZorReport*>(&report))
        slotted->SetText(REPORT_SLOT_GENERAL, text);
    else if (auto* single = dynamic_cast<CZorTextReport*>(&report))
        single->SetText(text);
}
