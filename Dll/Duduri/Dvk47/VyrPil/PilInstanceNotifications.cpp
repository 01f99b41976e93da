#include "PilInstance.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

#include <algorithm>

using namespace vyrpil;

namespace
{

// The transmission the machine's pilot variables take on connection.
constexpr int32_t TRANSMIT_ON_CONNECTION = 3;

} // namespace

// Each read takes the object into account itself: a record is checked alone, or its check waits
// for the cancel while its dialog is open; the order waits while the order action is open.
void CPilInstance::WatchObjects()
{
    Watch({FAMILY_RECORD, [this](const std::string& name) { return FindRecord(name) != -1; },
           [this](const std::string& name) { return RecordRead(name); }, 0, true, false});
    Watch({FAMILY_ORDER, [this](const std::string& name) { return name == orderTableName; },
           [this](const std::string& name) { return OrderTableRead(name); }, STATE_ORDER_ECHO, true, false});
    Watch({FAMILY_INPUTS, [this](const std::string& name) { return name == inputTableName; },
           [this](const std::string& name) { return InputTableRead(name); }, 0, true, false});
}

bool CPilInstance::RecordRead(const std::string& name)
{
    const int32_t m = FindRecord(name);
    if (m < 0 || !ReloadRecord(static_cast<size_t>(m)))
        return false;
    if (m == editedModule)
        state |= STATE_RECHECK_PENDING;
    else
        CheckHomogeneity(static_cast<size_t>(m));
    return true;
}

bool CPilInstance::OrderTableRead(const std::string& name)
{
    (void)name;
    if (!ReloadOrderTable())
        return false;
    if (orderActionOpen)
        state |= STATE_ORDER_RECHECK_PENDING;
    else
        CheckOrder();
    return true;
}

bool CPilInstance::InputTableRead(const std::string& name)
{
    (void)name;
    if (!ReloadInputTable() || !LinkMeasurements())
        return false;
    for (size_t m = 0; m < ModuleCount(); ++m)
        WriteModuleText(m);
    return true;
}

void CPilInstance::Connected(const std::string& name)
{
    (void)name;
    if (state & STATE_LOADED && IsMachine())
        SendModuleVariables();
}

void CPilInstance::SendModuleVariables()
{
    const auto valid = [](int32_t s) { return s == CHECK_OK; };
    if (moduleStates.size() < records.size() || !std::all_of(moduleStates.begin(), moduleStates.end(), valid))
    {
        conPending = 1;
        return;
    }
    std::vector<std::string> active;
    for (size_t m = 0; m < ModuleCount(); ++m)
        if (RecordWord(RecordOf(m), REC_CONFIGURATION) & CHOSEN_TYPE_BITS)
            active.push_back(GetVariableName(m));
    for (const std::string& variable : active)
    {
        int32_t a = 1;
        int32_t b = 1;
        if (!GetSyncFlagA(*this, variable, a))
            a = 1;
        if (!GetSyncFlagB(*this, variable, b))
            b = 1;
        if (a == 0 && b == 0)
            TransmitVariable(*this, variable, TRANSMIT_ON_CONNECTION);
    }
    conPending = 0;
}
