// The actions: the configuration editor and the rail piloting map scales.
#include "EmgInstance.h"

#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/VariableRequests.h"

// The begin's own refusals (CheckEditAllowed) judge the data, in their order.
int32_t CEmgInstance::ActionCheckResult(int kind) const
{
    (void)kind;
    return CHECK_OK;
}

bool CEmgInstance::CheckEditAllowed()
{
    uint32_t refusal = 0;
    for (size_t t = 0; t < TABLE_COUNT && !refusal; ++t)
        if (GetVariableClass(*this, tableNames[t], true) == 0)
            refusal = IDS_NOT_RECEIVED;
    if (!refusal && (state & STATE_FLYWHEEL_WRITING))
        refusal = IDS_FLYWHEEL_WRITING;
    if (!refusal && checkResult == CHECK_FORMAT_UNKNOWN)
        refusal = IDS_FORMAT_UNKNOWN;
    if (!refusal)
        return true;
    Message(refusal, MB_ERROR);
    EndAction(*this);
    return false;
}

ActionOutcome CEmgInstance::RunAction(int kind)
{
    (void)kind;
    if (!CheckEditAllowed())
        return ActionOutcome::Ended;
    return ActionOutcome::Cancelled;
}
