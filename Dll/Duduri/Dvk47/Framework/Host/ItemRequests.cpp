#include "Framework/Host/ItemRequests.h"

#include "Framework/Host/HostRequests.h"
#include "Framework/Host/VariableRequests.h"

namespace
{

int32_t QueryQuiet(CModuleInstance& inst, RequestCode code, const std::string& name)
{
    int32_t value = 0;
    if (!AskHostIntQuiet(inst, code, name, value))
        return 0;
    return value;
}

} // namespace

bool ReadUserValue(CModuleInstance& inst, const std::string& name, int32_t& value)
{
    return AskHostIntQuiet(inst, ACT_READ_USER_VALUE, name, value);
}

int32_t QuerySupItem(CModuleInstance& inst, const std::string& name)
{
    return QueryQuiet(inst, ACT_QUERY_SUP_ITEM, name);
}

int32_t QueryFncItem(CModuleInstance& inst, const std::string& name)
{
    return QueryQuiet(inst, ACT_QUERY_FNC_ITEM, name);
}

bool EnableSupItem(CModuleInstance& inst, const std::string& name, int32_t enabled)
{
    return TellHostInt(inst, ACT_ENABLE_SUP_ITEM, name, enabled);
}

bool EnableFncItem(CModuleInstance& inst, const std::string& name, int32_t enabled)
{
    return TellHostInt(inst, ACT_ENABLE_FNC_ITEM, name, enabled);
}

bool GetActionTarget(CModuleInstance& inst, const std::string& actionName, std::string& target)
{
    return AskHostText(inst, ACT_GET_ACTION_TARGET, actionName, target);
}

bool GetActionTitle(CModuleInstance& inst, const std::string& tableName, std::string& title)
{
    return AskHostText(inst, ACT_GET_ACTION_TITLE, tableName, title);
}

bool FindActionObject(CModuleInstance& inst, const std::string& actionName, std::string& object)
{
    if (GetActionTarget(inst, actionName, object) && HasVariable(inst, object))
        return true;
    const size_t underscore = actionName.find('_');
    object = underscore == std::string::npos ? std::string() : actionName.substr(underscore + 1);
    if (!object.empty() && HasVariable(inst, object))
        return true;
    object.clear();
    return false;
}

bool NotifyItemRefresh(CModuleInstance& inst, const std::string& name)
{
    return NotifyHost(inst, ACT_REFRESH_ITEM, name);
}

bool NotifyValueRefresh(CModuleInstance& inst, const std::string& name)
{
    return NotifyHost(inst, ACT_REFRESH_VALUE, name);
}
