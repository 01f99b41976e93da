#pragma once

#include "Framework/Reports/Report.h"

#include <cstdint>
#include <string>

class CPilInstance;

namespace vyrpil
{

inline constexpr uint32_t IDD_REPORT = 1010;
inline constexpr int IDC_REPORT_GROUP = 1000;
inline constexpr int IDC_REPORT_LIST = 1001;
// The calculation order's fault, listed before the type counts' (the general text).
inline constexpr int REPORT_SLOT_ORDER = REPORT_SLOT_SECOND_GENERAL;

} // namespace vyrpil

// The faults of each module's record, titled with the record's host text, under the calculation
// order's fault and the type counts' faults.
class CZorPilReport : public CZorReport
{
public:
    CZorPilReport(plat::Window* parent, CPilInstance& owner, std::wstring caption, uint32_t slotCount);
};
