// The check of each sensor's configuration table, its report section and its error mark, and the
// rule items made available by camshaft.
#include "SrnInstance.h"

#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include <array>
#include <utility>

void CSrnInstance::Check()
{
    const int only = std::exchange(changedSensor_, -1);
    if (only >= 0)
        CheckSensor(static_cast<size_t>(only));
    else
        CheckHomogeneity();
}

void CSrnInstance::CheckHomogeneity()
{
    for (size_t i = 0; i < sensorStates.size(); ++i)
        CheckSensor(i);
}

void CSrnInstance::CheckSensor(size_t i)
{
    if (i >= sensorStates.size())
        return;
    const std::string name = configTableNames[i];
    std::vector<std::wstring> lines;
    if (GetVariableClass(*this, name, false) != 0 && i < sensorStates.size())
    {
        const SensorVerdict verdict = JudgeSensorTable(configTables[i], AllowedConfigs(sensorHeaders[i]));
        sensorStates[i] = verdict.state;
        for (uint32_t fault : verdict.faults)
            lines.push_back(LoadTextW(fault));
        if (verdict.state == CHECK_OK)
            SetErrorMark(*this, name, 0);
    }
    // A request's message box lets the host call in: the sensor is looked up again.
    if (i < sensorStates.size() && Faulty(sensorStates[i]))
        SetErrorMark(*this, name, 1, true);
    PublishFaults(i, lines);
}

void CSrnInstance::ApplyRuleItems()
{
    ReadUsableFlywheelTable(*this, vlmTable);
    std::array<bool, PHASE_SLOTS> present{};
    for (size_t camshaft = 0; camshaft < present.size(); ++camshaft)
        present[camshaft] = CamshaftPresent(vlmTable, camshaft);
    // A copy: nothing may change under the loop while a failed request's message box is open.
    const RuleItems items = ruleItems;
    for (const CRuleItem& item : items)
    {
        const uint32_t camshaft = item.conditionMasks.empty() ? 0 : item.conditionMasks[0];
        const bool unavailable = camshaft < present.size() && !present[camshaft];
        ApplyRuleItem(*this, item, unavailable ? 0 : 1);
    }
}
