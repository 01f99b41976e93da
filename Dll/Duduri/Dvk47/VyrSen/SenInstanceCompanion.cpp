#include "SenInstance.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

#include <algorithm>
#include <cstdint>

int CSenInstance::SyncCompanionTable()
{
    if (GetVariableClass(*this, companionTableName, true) == 0)
        return 0;
    const size_t n = companionNames.size();
    if (companionTable.size() == companionValues.size() && companionTable.size() == 1 + n &&
        companionTable[0] / 2 == companionTable.size())
    {
        // The table is the user's: every companion variable follows it.
        for (size_t i = 0; i < n; ++i)
        {
            const uint16_t value = companionTable[1 + i];
            if ((value != companionValues[1 + i] || companionUnknown[i]) &&
                WriteValueInt(*this, companionNames[i], value))
            {
                companionValues[1 + i] = value;
                companionUnknown[i] = false;
            }
        }
        return 1;
    }
    // A table rebuilt from the variables holds only values read from them, under a size word
    // that can state its size.
    if (std::find(companionUnknown.begin(), companionUnknown.end(), true) != companionUnknown.end() ||
        2 * companionValues.size() > UINT16_MAX)
        return 1;
    state |= STATE_ECHO_COMPANION;
    if (!WriteValueArray16(*this, companionTableName, companionValues))
    {
        state &= ~STATE_ECHO_COMPANION;
        return 1;
    }
    if (IsMachine())
        TransmitVariable(*this, companionTableName);
    else
        SetErrorMark(*this, companionTableName, 1, true);
    return 1;
}
