// The deceleration cutoff and RPM limiter topic.
#include "ConfigurationDialog.h"
#include "EtaInstance.h"
#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/LimiterTable.h"
#include "Framework/Text/TextLoad.h"

#include <string>

namespace
{

constexpr const char* kCutoffVariable = "PERM_COUDECEL_0";
// Cutoff types 1 to 3 have a text after the one of no cutoff.
constexpr int32_t kLastCutoffType = 3;

// The limiter table of the other ECU layout, which only this module reads: 16 bytes.
constexpr const char* kDistributedLimiter = "TAB_CNFLIMDIS";
constexpr size_t kDistributedLimiterBytes = 16;
constexpr size_t kDistributedTarget = 3;
constexpr size_t kDistributedRpm = 4;

std::wstring LimiterType(uint16_t target)
{
    return LoadTextW(etam47::IDS_FIRST_LIMITER_TARGET + (target & 3));
}

} // namespace

void CZorCalEtaDialog::AddLimiterRows()
{
    bool cutoffShown = false;
    int32_t cutoff = 0;
    if (HasVariable(instance, kCutoffVariable) && GetVariableClassStrict(instance, kCutoffVariable) == 1 &&
        ReadValueInt(instance, kCutoffVariable, cutoff))
    {
        const bool known = cutoff >= 1 && cutoff <= kLastCutoffType;
        AddRow(LoadTextW(etam47::IDS_CUTOFF_TYPE),
               LoadTextW(etam47::IDS_NO_CUTOFF + (known ? static_cast<uint32_t>(cutoff) : 0)));
        cutoffShown = true;
    }
    if (AddLimiterTableRows() || cutoffShown)
        AddBlankRow();
}

bool CZorCalEtaDialog::AddLimiterTableRows()
{
    std::vector<uint16_t> limiter;
    if (ReadExactTable(LIMITER_TABLE_NAME, LIMITER_TABLE_BYTES, limiter, true))
    {
        AddRow(LoadTextW(etam47::IDS_LIMITER_TYPE), LimiterType(limiter[LIM_TARGET]));
        if (limiter[LIM_TARGET] & 3)
        {
            AddRow(LoadTextW(etam47::IDS_RACE_LIMITER_RPM), std::to_wstring(limiter[LIM_RACE_RPM]));
            AddRow(LoadTextW(etam47::IDS_LAUNCH_LIMITER_RPM), std::to_wstring(limiter[LIM_LAUNCH_RPM]));
        }
        return true;
    }
    if (!ReadExactTable(kDistributedLimiter, kDistributedLimiterBytes, limiter, true))
        return false;
    AddRow(LoadTextW(etam47::IDS_LIMITER_TYPE), LimiterType(limiter[kDistributedTarget]));
    if (limiter[kDistributedTarget] & 3)
        AddRow(LoadTextW(etam47::IDS_LIMITER_RPM), std::to_wstring(limiter[kDistributedRpm]));
    return true;
}
