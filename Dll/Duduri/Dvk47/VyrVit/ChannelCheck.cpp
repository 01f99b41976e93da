// The check of a channel, its report slot, and what the host is told of the channel's use.
#include "VitInstance.h"

#include "StringIds.h"

#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include <algorithm>

namespace
{

const std::vector<uint16_t> kMarks{4, 5, 7, 9, 11};

struct ScaleInputLine
{
    size_t pair;
    uint32_t line;
};
constexpr ScaleInputLine kScaleInputs[] = {{MIN_VERTICAL_PAIR, IDS_MIN_VERTICAL_UNKNOWN},
                                           {MIN_HORIZONTAL_PAIR, IDS_MIN_HORIZONTAL_UNKNOWN},
                                           {MAX_VERTICAL_PAIR, IDS_MAX_VERTICAL_UNKNOWN},
                                           {MAX_HORIZONTAL_PAIR, IDS_MAX_HORIZONTAL_UNKNOWN}};

// The order the mirrored variables are written in, and the order of the availability requests.
constexpr ChannelObject kMirrorWrites[] = {OBJ_DCM, OBJ_ACM, OBJ_TVD, OBJ_TMD, OBJ_TVF};
constexpr ChannelObject kAvailability[] = {OBJ_VARIABLE_2, OBJ_VARIABLE_1, OBJ_ACM,     OBJ_DCM,    OBJ_TVD,
                                           OBJ_TMD,        OBJ_TVF,        OBJ_MIN_MAP, OBJ_MAX_MAP};

} // namespace

void CVitInstance::CheckAllChannels()
{
    for (size_t channel = 0; channel < channels.size(); ++channel)
        CheckChannel(channel);
}

// A channel table the host does not hold as a checked table is left as it stands: no line, its
// state unchanged.
void CVitInstance::CheckChannel(size_t channel)
{
    const std::string table = channels[channel].Name(OBJ_TABLE);
    std::vector<std::wstring> lines;
    if (GetVariableClass(*this, table, false) != 0 && CheckStructure(channels[channel], lines))
    {
        WriteMirrors(channel);
        CheckScaleInputs(channels[channel], lines);
        if (lines.empty())
        {
            channels[channel].state = CHECK_OK;
            SetErrorMark(*this, table, 0);
        }
    }
    const int32_t result = channels[channel].state;
    if (result == CHECK_ERRORS || result == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, table, 1, true);
    ApplyChannelUse(channel);
    if (connectPending)
        SendUsedChannelVariables();
    PublishFaults(channel, lines);
    SumUpStates();
}

bool CVitInstance::CheckStructure(VitChannel& channel, std::vector<std::wstring>& lines)
{
    uint32_t fault = 0;
    if (!CheckTableLength(channel.table, CHANNEL_TABLE_BYTES))
        fault = IDS_CONFIGURATION_UNKNOWN;
    else if (!std::equal(kMarks.begin(), kMarks.end(), channel.table.begin() + 1))
        fault = IDS_TABLE_STRUCTURE;
    if (fault == 0)
        return true;
    channel.state = CHECK_FORMAT_UNKNOWN;
    lines.push_back(LoadTextW(fault));
    return false;
}

// While the variables are written their change notifications are not taken for the user's.
void CVitInstance::WriteMirrors(size_t channel)
{
    channels[channel].mirrorsReady = false;
    const VitChannel copy = channels[channel];
    for (const ChannelObject mirror : kMirrorWrites)
        WriteValueInt(*this, copy.Name(mirror), copy.table[MirrorWord(mirror)]);
    channels[channel].mirrorsReady = true;
}

void CVitInstance::CheckScaleInputs(VitChannel& channel, std::vector<std::wstring>& lines)
{
    const uint32_t allowed =
        userLists[LST_SEL] | userLists[LST_RME] | userLists[LST_RXC] | userLists[LST_RYC];
    const std::vector<uint16_t> table = channel.table;
    for (const ScaleInputLine& input : kScaleInputs)
    {
        if (table[input.pair] == 0)
            continue;
        std::string name;
        int32_t mask = 0;
        if (GetVariableNameById(*this, static_cast<int32_t>(PairValue(table, input.pair)), name) &&
            GetCategoryMask(*this, name, mask) && (static_cast<uint32_t>(mask) & allowed) != 0)
            continue;
        lines.push_back(LoadTextW(input.line));
        channel.state = CHECK_ERRORS;
    }
}

// A channel's objects are available while its input measurement is in use and its table is
// known; only a channel that passed gives its maps their scale inputs.
void CVitInstance::ApplyChannelUse(size_t channel)
{
    const VitChannel copy = channels[channel];
    const bool known = copy.state == CHECK_OK || copy.state == CHECK_ERRORS;
    const bool used = known && usedMeasurements.count(static_cast<uint32_t>(copy.ids[OBJ_INPUT])) != 0;
    for (const ChannelObject k : kAvailability)
        SetActiveFlag(*this, copy.Name(k), used ? 1 : 0);
    const bool passed = copy.state == CHECK_OK;
    const auto input = [&](size_t pair) { return passed ? PairInput(copy.table, pair) : -1; };
    SetMapVerticalInput(*this, copy.Name(OBJ_MIN_MAP), input(MIN_VERTICAL_PAIR));
    SetMapHorizontalInput(*this, copy.Name(OBJ_MIN_MAP), input(MIN_HORIZONTAL_PAIR));
    SetMapVerticalInput(*this, copy.Name(OBJ_MAX_MAP), input(MAX_VERTICAL_PAIR));
    SetMapHorizontalInput(*this, copy.Name(OBJ_MAX_MAP), input(MAX_HORIZONTAL_PAIR));
}

void CVitInstance::ApplyAllChannelUse()
{
    for (size_t channel = 0; channel < channels.size(); ++channel)
        ApplyChannelUse(channel);
}

void CVitInstance::SumUpStates()
{
    const bool invalid =
        std::any_of(channels.begin(), channels.end(),
                    [](const VitChannel& channel)
                    { return channel.state == CHECK_ERRORS || channel.state == CHECK_FORMAT_UNKNOWN; });
    checkResult = invalid ? CHECK_ERRORS : CHECK_OK;
}
