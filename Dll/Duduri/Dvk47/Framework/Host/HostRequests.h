#pragma once

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/HostAbi.h"
#include "Framework/Host/HostCall.h"
#include "Framework/Host/RequestCodes.h"

#include <cstdint>
#include <string>

class CModuleInstance;

// The request shapes every named helper is built on. Each makes one request on behalf of the
// instance (its index and its application's ACTIONDLL), checks the reply's shape, copies what it
// needs out of the reply and frees it. A failure returns false, leaves the out parameter as it
// was and, except for the quiet shape, shows the failed-request message.

// Asks for one integer.
bool AskHostInt(CModuleInstance& inst, RequestCode code, const std::string& name, int32_t& out);
bool AskHostIntQuiet(CModuleInstance& inst, RequestCode code, const std::string& name, int32_t& out);

// Tells the host one integer; on success the payload belongs to the host.
bool TellHostInt(CModuleInstance& inst, RequestCode code, const std::string& name, int32_t value);
// The same with a payload of any form made by the caller (text, text list, word array); the
// payload is taken over: freed on failure, the host's on success.
bool TellHost(CModuleInstance& inst, RequestCode code, const std::string& name, HostBuffer payload);

// Asks for a zero-ended ASCII text; the wide form converts it from the host's code page.
bool AskHostText(CModuleInstance& inst, RequestCode code, const std::string& name, std::string& out);
bool AskHostText(CModuleInstance& inst, RequestCode code, const std::string& name, std::wstring& out);

// Tells the host something without payload; whatever it answers is freed unread.
bool NotifyHost(CModuleInstance& inst, RequestCode code, const std::string& name);

// The bare call: the buffer goes in as the payload and holds, afterwards, the reply (or whatever
// the host left there on failure). Returns the host's result; nothing is freed or reported.
int32_t AskHostWith(CModuleInstance& inst, RequestCode code, const std::string& name, HostBuffer& buffer);

// Reports a failed outcome; true for HOST_OK.
bool ReportOutcome(CModuleInstance& inst, int32_t outcome);

// The outcome of a reply: the host's failure, HOST_ERR_INTERNAL when `valid` rejects the reply,
// else HOST_OK once `take` has copied it out.
template <class Valid, class Take>
int32_t TakeReply(int32_t result, const HostBuffer& buffer, Valid valid, Take take)
{
    if (result != HOST_OK)
        return result;
    if (!valid(buffer))
        return HOST_ERR_INTERNAL;
    take(buffer);
    return HOST_OK;
}

// Requests whose reply has a shape of its own; the outcome forms report nothing, the Ask forms
// report a failure once the reply is freed. The forms without payload send nothing and free the
// reply of a successful call; the With forms send `payload` and free whatever the buffer holds
// after the call (the reply, or a payload the host handed back).
template <class Valid, class Take>
int32_t ReplyOutcome(CModuleInstance& inst, RequestCode code, const std::string& name, Valid valid, Take take)
{
    HostBuffer buffer;
    const int32_t result = AskHostWith(inst, code, name, buffer);
    const int32_t outcome = TakeReply(result, buffer, valid, take);
    if (result == HOST_OK)
        FreeData(buffer);
    return outcome;
}

template <class Valid, class Take>
int32_t ReplyOutcomeWith(CModuleInstance& inst, RequestCode code, const std::string& name, HostBuffer payload,
                         Valid valid, Take take)
{
    const int32_t outcome = TakeReply(AskHostWith(inst, code, name, payload), payload, valid, take);
    FreeData(payload);
    return outcome;
}

template <class Valid, class Take>
bool AskHostReply(CModuleInstance& inst, RequestCode code, const std::string& name, Valid valid, Take take)
{
    return ReportOutcome(inst, ReplyOutcome(inst, code, name, valid, take));
}

template <class Valid, class Take>
bool AskHostReplyWith(CModuleInstance& inst, RequestCode code, const std::string& name, HostBuffer payload,
                      Valid valid, Take take)
{
    return ReportOutcome(inst, ReplyOutcomeWith(inst, code, name, payload, valid, take));
}
