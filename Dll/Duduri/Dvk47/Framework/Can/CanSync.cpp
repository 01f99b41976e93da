#include "Framework/Can/CanInstance.h"

#include "Framework/Host/RequestCodes.h"
#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

bool CCanInstance::SyncReceptionValues()
{
    if (GetVariableClass(*this, valueTableName, false) == 0)
        return false;
    const size_t pairs = valueNames.size();
    if (valueTable.size() == variableValues.size() && valueTable.size() == pairs + 1 &&
        valueTable[0] == 2 * valueTable.size())
    {
        // The table wins.
        for (size_t i = 0; i < pairs; ++i)
        {
            if (valueTable[i + 1] == variableValues[i + 1])
                continue;
            if (WriteValueInt(*this, valueNames[i], valueTable[i + 1]))
                variableValues[i + 1] = valueTable[i + 1];
        }
        return true;
    }
    // The variables win.
    state |= STATE_SKIP_VALUE_ECHO;
    if (!WriteValueArray16(*this, valueTableName, variableValues))
    {
        state &= ~STATE_SKIP_VALUE_ECHO;
        return true;
    }
    if (!IsMachine())
        SetErrorMark(*this, valueTableName, 1, true);
    else
        TransmitVariable(*this, valueTableName);
    return true;
}

void CCanInstance::SendUsedReceptionVariables()
{
    for (size_t i = 0; i < receptionIds.size(); ++i)
    {
        if (!usedReceptionIds.count(receptionIds[i]))
            continue;
        const std::string name = GetReceptionName(i);
        int32_t a = 1;
        int32_t b = 1;
        GetSyncFlagA(*this, name, a);
        GetSyncFlagB(*this, name, b);
        if (a == 0 && b == 0)
            TransmitVariable(*this, name, TRANSMIT_ON_CONNECTION);
    }
    sendPending = false;
}

void CCanInstance::Connected(const std::string& name)
{
    (void)name;
    if (!(state & STATE_LOADED) || !IsMachine())
        return;
    if (checkResult == CHECK_OK)
        SendUsedReceptionVariables();
    else
        sendPending = true;
}

void CCanInstance::Disconnected(const std::string& name)
{
    (void)name;
    if (!(state & STATE_LOADED) || !IsMachine())
        return;
    SendOnDisconnection(*this, valueTableName);
}
