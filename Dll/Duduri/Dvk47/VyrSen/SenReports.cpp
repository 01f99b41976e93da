#include "SenReports.h"

#include "SenInstance.h"

#include "Framework/Reports/ReportTitles.h"

using namespace vyrsen;

namespace
{

constexpr ReportForm kConfigForm{REPORT_TEMPLATE, REPORT_LIST, false, true, false};
constexpr ReportForm kMapForm{REPORT_TEMPLATE, REPORT_LIST, false, false, true};

// The host's text of each slot's name; an empty name asks nothing and gives no title.
ReportTitleSource TitlesOf(CSenInstance& inst, const std::vector<std::string>& names)
{
    ReportTitleSource host = HostTextTitles(
        inst, [&names](uint32_t slot) { return slot < names.size() ? names[slot] : std::string(); });
    return [&names, host](uint32_t slot)
    { return slot < names.size() && !names[slot].empty() ? host(slot) : std::wstring(); };
}

} // namespace

CZorRepCnf::CZorRepCnf(plat::Window* parent, CSenInstance& owner, std::wstring caption, uint32_t slotCount)
    : CZorReport(parent, owner, std::move(caption), kConfigForm, slotCount,
                 TitlesOf(owner, owner.measurementNames))
{
}

CZorRepCnv::CZorRepCnv(plat::Window* parent, CSenInstance& owner, std::wstring caption, uint32_t slotCount)
    : CZorReport(parent, owner, std::move(caption), kMapForm, slotCount,
                 TitlesOf(owner, owner.conversionMapNames))
{
}

CZorRepCnm::CZorRepCnm(plat::Window* parent, CSenInstance& owner, std::wstring caption, uint32_t slotCount)
    : CZorReport(parent, owner, std::move(caption), kMapForm, slotCount,
                 TitlesOf(owner, owner.conversionMapNames))
{
}
