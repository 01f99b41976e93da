#include "SenInstance.h"

#include "ConfigurationTable.h"
#include "StringIds.h"

#include "Framework/Host/TextListRequests.h"
#include "Framework/Text/TextLoad.h"

using namespace vyrsen;

namespace
{

std::vector<std::string> ErrorStateTexts(uint32_t firstId)
{
    std::vector<std::string> texts;
    for (uint32_t v = 0; v < ERROR_STATE_COUNT; ++v)
        texts.push_back(LoadTextA(firstId + v));
    return texts;
}

} // namespace

// A connected measurement names its error states to the host by value; a disconnected one, or one
// that an activation variable switches, has them cleared.
void CSenInstance::PublishErrorStateTexts()
{
    for (size_t i = 0; i < measurementNames.size(); ++i)
    {
        const uint32_t allowed = i < allowedChannelKinds.size() ? allowedChannelKinds[i] : 0;
        const uint32_t flags = i < measurementFlags.size() ? measurementFlags[i] : 0;
        uint32_t firstId = 0;
        if (allowed & KIND_SPEED)
            firstId = IDS_SPEED_ERROR_STATES;
        else if (flags & FLAG_SENSOR_ERROR_STATES)
            firstId = IDS_SENSOR_ERROR_STATES;
        else
            continue;
        const InputsRecord record = InputsRecordOf(i);
        const bool switched = (record[IN_PARAMETERS] & PARAM_ACTIVATION) != 0 && record[IN_ACTIVATION] != 0;
        // A copy: the request may open a failed request's message box.
        const std::string name = measurementNames[i];
        if ((ChannelKindOf(i) & KIND_CONNECTED) != 0 && !switched)
            SetAllTexts(*this, name, ErrorStateTexts(firstId), TextListWrite::ValueTexts);
        else
            ClearValueTexts(*this, name);
    }
}
