#include "SenInstance.h"

#include "ConfigurationTable.h"
#include "ConversionMap.h"
#include "DisplayFormats.h"
#include "StringIds.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Protocol/ExportShape.h"
#include "Framework/Text/DisplayTexts.h"
#include "Framework/Text/TextLoad.h"

#include <algorithm>
#include <array>

using namespace vyrsen;

namespace
{

// The word 3 of a conversion map holds its flags.
constexpr size_t MAP_FLAGS_WORD = 3;
constexpr int32_t KIND_MAP = 2;

int32_t IndexOf(const std::vector<int32_t>& ids, int32_t id)
{
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<int32_t>(found - ids.begin());
}

// The word of an ON/OFF value: a transition (the flag set) by the side of 0x8000 it lies on; a
// state by the value, where `strict` makes anything other than 0 and 1 unknown.
std::string OnOffText(int32_t value, int32_t flag, bool strict)
{
    if (flag != 0)
        return DirectionWord(value, NO_VARIATION, IDS_DISPLAY_STABLE, IDS_DISPLAY_TO_OFF, IDS_DISPLAY_TO_ON);
    if (!strict)
        return DisplayWordOf(std::array{DisplayWord{0, IDS_DISPLAY_OFF}}, value, IDS_DISPLAY_ON);
    return DisplayWordOf(std::array{DisplayWord{0, IDS_DISPLAY_OFF}, DisplayWord{1, IDS_DISPLAY_ON}}, value,
                         IDS_DISPLAY_UNKNOWN);
}

} // namespace

bool CSenInstance::IsOnOffMap(size_t j) const
{
    return j < conversionMaps.size() && conversionMaps[j].size() > MAP_FLAGS_WORD &&
           (conversionMaps[j][MAP_FLAGS_WORD] & MAP_ON_OFF) != 0;
}

// The variable a map of a single scale input reads, -1 when the item is no such map.
int32_t CSenInstance::SingleInputOf(uint32_t item, bool mustExist)
{
    std::string map;
    int32_t kind = -1;
    if (!GetVariableNameById(*this, static_cast<int32_t>(item), map) ||
        (mustExist && !HasVariable(*this, map)) || !GetVariableKind(*this, map, kind) || kind != KIND_MAP)
        return -1;
    return SingleScaleInput(*this, map);
}

std::string CSenInstance::RawValueText(uint32_t item, int32_t value, int32_t flag)
{
    const auto id = static_cast<int32_t>(item);
    int32_t m = IndexOf(rawValueIds, id);
    if (m < 0)
        m = IndexOf(conversionMapIds, id);
    if (m < 0)
    {
        const int32_t linked = SingleInputOf(item, false);
        std::string name;
        if (linked != -1 && GetVariableNameById(*this, linked, name))
            m = IndexOf(rawValueIds, linked);
    }
    if (m < 0)
        return DISPLAY_BLANK;
    const auto k = static_cast<size_t>(m);
    const bool calculation =
        k < allowedChannelKinds.size() && (ChannelKindOf(k) & allowedChannelKinds[k] & KIND_CALCULATION) != 0;
    if (checkResult >= 0 && FindChannel(InputsRecordOf(k)[IN_CHANNEL]) >= 0 && calculation)
    {
        std::string name;
        std::string text;
        if (GetVariableNameById(*this, InputsRecordOf(k).Pair(IN_VARIABLE), name) &&
            FormatValue(*this, name, 0, 0, value, text, flag == 1))
            return text;
    }
    return PlainText(value, flag);
}

std::string CSenInstance::MeasurementText(size_t m, int32_t value, int32_t flag, bool strict) const
{
    if (m >= conversionMapResults.size() || conversionMapResults[m] != 1 || !IsOnOffMap(m))
        return VariationText(value, NO_VARIATION);
    return OnOffText(value, flag, strict);
}

std::string CSenInstance::ConvertedValueText(uint32_t item, int32_t value, int32_t flag)
{
    const int32_t m = IndexOf(measurementIds, static_cast<int32_t>(item));
    if (m >= 0)
        return MeasurementText(static_cast<size_t>(m), value, flag, false);
    const int32_t linked = SingleInputOf(item, true);
    const int32_t n = linked == -1 ? -1 : IndexOf(measurementIds, linked);
    if (n >= 0)
        return MeasurementText(static_cast<size_t>(n), value, flag, true);
    return DISPLAY_BLANK;
}

std::string CSenInstance::MapCellText(uint32_t item, int32_t value, int32_t flag)
{
    const int32_t j = IndexOf(conversionMapIds, static_cast<int32_t>(item));
    const auto k = static_cast<size_t>(j);
    if (j < 0 || k >= conversionMapResults.size() || conversionMapResults[k] < 0)
        return DISPLAY_BLANK;
    if (!IsOnOffMap(k))
        return VariationText(value, NO_VARIATION);
    return OnOffText(value, flag, true);
}

std::string CSenInstance::MillivoltUnsignedText(uint32_t item, int32_t value, int32_t flag)
{
    (void)item;
    return MillivoltText(resolutionMode, value, flag);
}

std::string CSenInstance::MillivoltSignedText(uint32_t item, int32_t value, int32_t flag)
{
    (void)item;
    (void)flag;
    return MillivoltText(resolutionMode, value, 1);
}

std::string CSenInstance::ReferenceText(uint32_t item, int32_t value, int32_t flag)
{
    (void)item;
    return value == 0 ? LoadTextA(IDS_DISPLAY_NOT_USED) : MillivoltText(resolutionMode, value, flag);
}
