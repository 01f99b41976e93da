#include "PilReport.h"

#include "PilInstance.h"

#include "Framework/Reports/ReportTitles.h"

using namespace vyrpil;

CZorPilReport::CZorPilReport(plat::Window* parent, CPilInstance& owner, std::wstring caption,
                             uint32_t slotCount)
    : CZorReport(parent, owner, std::move(caption), ReportForm{IDD_REPORT, IDC_REPORT_LIST, true}, slotCount,
                 HostTextExTitles(owner, [&owner](uint32_t slot) { return owner.GetTableName(slot); }))
{
}
