// The check of the calibration tables: one report slot and one state per table, and the host's
// error marks.
#include "CalInstance.h"
#include "CalTable.h"

#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/SlotLines.h"
#include "Framework/Text/TextLoad.h"

#include <algorithm>

using namespace vyrcal;

void CCalInstance::CheckHomogeneity()
{
    for (size_t i = 0; i < tableNames.size(); ++i)
        CheckTable(i);
}

// A table of a class the host does not check is left as it was, its slot emptied.
void CCalInstance::CheckTable(size_t i)
{
    const std::string name = tableNames[i];
    std::vector<std::wstring> lines;
    if (GetVariableClass(*this, name, false) != 0 && i < tables.size() && i < tableStates.size())
    {
        const TableVerdict verdict = JudgeCalibrationTable(tables[i]);
        tableStates[i] = verdict.state;
        if (verdict.state == CHECK_OK)
        {
            SetErrorMark(*this, name, 0);
        }
        else
        {
            lines.push_back(LoadTextW(verdict.textId));
            SetErrorMark(*this, name, 1, true);
        }
    }
    SetSlotLines(report.get(), static_cast<int>(i), lines);
}

bool CCalInstance::AllTablesValid() const
{
    return std::none_of(
        tableStates.begin(), tableStates.end(),
        [](int32_t s) { return s == CHECK_FORMAT_UNKNOWN || s == CHECK_ERRORS; });
}

int32_t CCalInstance::FindTable(const std::string& name) const
{
    const auto found = std::find(tableNames.begin(), tableNames.end(), name);
    return found == tableNames.end() ? -1 : static_cast<int32_t>(found - tableNames.begin());
}
