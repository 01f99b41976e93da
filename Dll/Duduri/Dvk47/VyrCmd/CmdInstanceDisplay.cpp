#include "CmdInstance.h"

#include "DisplayFormats.h"
#include "DisplayResources.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Protocol/ExportShape.h"
#include "Framework/Text/TextLoad.h"

#include <algorithm>

using namespace vyrcmd;

namespace
{

constexpr int32_t KIND_MAP = 2;

} // namespace

std::string CCmdInstance::OutputText(int32_t output, int32_t value, int32_t flag) const
{
    if (output < 0)
        return DISPLAY_BLANK;
    const auto i = static_cast<size_t>(output);
    const StateTexts texts{LoadTextA(IDS_DISPLAY_ON), LoadTextA(IDS_DISPLAY_OFF),
                           LoadTextA(IDS_DISPLAY_ERROR)};
    return vyrcmd::CommandValueText(GetCheckResult(i), CodeOf(i), value, flag, texts);
}

std::string CCmdInstance::MapCellText(uint32_t item, int32_t value, int32_t flag)
{
    return OutputText(FindOutputByFirstMapId(static_cast<int32_t>(item)), value, flag);
}

std::string CCmdInstance::CommandValueText(uint32_t item, int32_t value, int32_t flag)
{
    int32_t output = FindOutputByFirstValue(static_cast<int32_t>(item));
    if (output < 0)
        output = FindOutputByMapInput(static_cast<int32_t>(item));
    return OutputText(output, value, flag);
}

// A map item stands for the command value that is its only scale input.
int32_t CCmdInstance::FindOutputByMapInput(int32_t item)
{
    std::string map;
    int32_t kind = -1;
    if (!GetVariableNameById(*this, item, map) || !GetVariableKind(*this, map, kind) || kind != KIND_MAP)
        return -1;
    const int32_t id = SingleScaleInput(*this, map);
    std::string value;
    if (id == -1 || !GetVariableNameById(*this, id, value))
        return -1;
    return FindOutputByFirstValue(id);
}
