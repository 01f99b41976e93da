#include "SenInstance.h"

#include "ConfigurationTable.h"
#include "ConversionMap.h"
#include "StringIds.h"

#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

using namespace vyrsen;

namespace
{

// The first faults of a check, without their leading line break.
struct Fault
{
    int32_t result = CHECK_OK;
    std::wstring text;

    void Set(int32_t r, uint32_t textId)
    {
        result = r;
        text = LoadTextW(textId);
    }
};

constexpr uint16_t AVERAGE_WORDS = 5;

// The rules of a map's lines for measurement j; vertical receives an accepted speed-inversion
// variable.
void CheckMapLines(CSenInstance& inst, size_t j, uint16_t lines, int32_t& vertical, Fault& fault)
{
    const bool maySpeed = (inst.allowedChannelKinds[j] & 0xFF) >= KIND_SPEED_HALL;
    const bool inversion = (inst.measurementFlags[j] & FLAG_SPEED_INVERSION) != 0;
    const bool physical = !(inst.ChannelKindOf(j) & KIND_NOT_PHYSICAL);
    if (maySpeed && inversion && inst.checkResult != CHECK_OK)
        return;
    if (maySpeed && inversion && physical)
    {
        const int32_t v = inst.InputsRecordOf(j).Pair(IN_VARIABLE);
        const bool defined = inst.InCategory(v, inst.userLists[LST_SEL]);
        if (defined && lines < 2)
            fault.Set(CHECK_ERRORS, IDS_MAP_ONE_LINE_INVERSION);
        else if (!defined && lines > 1)
            fault.Set(CHECK_ERRORS, IDS_MAP_LINES_INVERSION_UNDEFINED);
        else if (defined)
            vertical = v;
        return;
    }
    if (lines > 1)
        fault.Set(CHECK_ERRORS, maySpeed ? IDS_MAP_LINES_NO_INVERSION : IDS_MAP_LINES_NO_STRATEGY);
}

} // namespace

int CSenInstance::CheckConversionMap(size_t j)
{
    if (j >= conversionMapIds.size() || conversionMapIds[j] == -1 || j >= conversionMaps.size())
        return 0;
    const std::string& name = conversionMapNames[j];
    const std::vector<uint16_t>& map = conversionMaps[j];
    Fault fault;
    int32_t vertical = -1;
    bool known = true;
    switch (GetVariableClass(*this, name, false))
    {
    case 0:
        known = false;
        break;
    case -1:
        fault.Set(CHECK_FORMAT_UNKNOWN, IDS_MAP_FORMAT_UNKNOWN);
        break;
    default:
        CheckMapLines(*this, j, MapLines(map), vertical, fault);
        // The cells are read only where the map holds them.
        if (fault.text.empty() && !MapHoldsCells(map))
            fault.Set(CHECK_FORMAT_UNKNOWN, IDS_MAP_FORMAT_UNKNOWN);
        else if (fault.text.empty() && !OnOffCellsValid(map))
            fault.Set(CHECK_ERRORS, IDS_MAP_NOT_ON_OFF);
        break;
    }
    if (known)
        conversionMapResults[j] = fault.result;
    if (fault.result == CHECK_OK && known)
        SetErrorMark(*this, name, 0);
    if (conversionMapResults[j] == CHECK_ERRORS || conversionMapResults[j] == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, name, 1, true);
    if (conversionReport)
        conversionReport->SetText(static_cast<int>(j), fault.text);
    SetMapVerticalInput(*this, name, vertical);
    NotifyItemRefresh(*this, measurementNames[j]);
    NotifyValueRefresh(*this, measurementNames[j]);
    return known && fault.result == CHECK_OK ? 1 : 0;
}

int CSenInstance::CheckConversionMaps()
{
    int all = 1;
    for (size_t j = 0; j < conversionMaps.size(); ++j)
        all &= CheckConversionMap(j);
    return all;
}

int CSenInstance::CheckAverageMap(size_t a)
{
    if (a >= averageConfigIds.size() || averageConfigIds[a] == -1 || a >= averageConfigs.size())
        return 0;
    const std::string& name = averageConfigNames[a];
    const std::vector<uint16_t>& table = averageConfigs[a];
    Fault fault;
    const bool known = GetVariableClass(*this, name, false) != 0;
    if (known)
    {
        std::string scale;
        if (table.size() != AVERAGE_WORDS || (table[0] != 10 && table[0] != 11) ||
            table[0] / 2 != table.size() || table[1] != 1 || table[2] != 2)
            fault.Set(CHECK_FORMAT_UNKNOWN, IDS_AVERAGE_STRUCTURE);
        else if (table[3] != 0 && !GetVariableNameById(*this, (int32_t{table[4]} << 16) | table[3], scale))
            fault.Set(CHECK_ERRORS, IDS_AVERAGE_SCALE_UNKNOWN);
        else
            SetErrorMark(*this, name, 0);
        averageConfigResults[a] = fault.result;
    }
    if (averageConfigResults[a] == CHECK_ERRORS || averageConfigResults[a] == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, name, 1, true);
    if (averageReport)
        averageReport->SetText(static_cast<int>(a), fault.text);
    // A result kept from an earlier check says nothing of a table read since.
    const bool valid = averageConfigResults[a] == CHECK_OK && table.size() == AVERAGE_WORDS;
    SetMapVerticalInput(*this, averageMapNames[a], valid ? (int32_t{table[4]} << 16) | table[3] : -1);
    return known && fault.result == CHECK_OK ? 1 : 0;
}

int CSenInstance::CheckAverageMaps()
{
    int all = 1;
    for (size_t a = 0; a < averageConfigs.size(); ++a)
        all &= CheckAverageMap(a);
    return all;
}
