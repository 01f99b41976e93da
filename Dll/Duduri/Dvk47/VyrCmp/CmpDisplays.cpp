#include "CmpDisplays.h"

#include "StringIds.h"

#include "Framework/Text/TextLoad.h"

namespace
{

constexpr int32_t STABLE = 0x8000;

std::string StateText(int32_t value, int32_t changing, uint32_t activeText, uint32_t towardsActiveText)
{
    if (changing != 0)
    {
        if (value == STABLE)
            return LoadTextA(IDS_SHOW_STABLE);
        return LoadTextA(value < STABLE ? IDS_SHOW_TO_LET : towardsActiveText);
    }
    if (value == 0)
        return LoadTextA(IDS_SHOW_LET);
    return LoadTextA(value == 1 ? activeText : IDS_SHOW_ERROR);
}

} // namespace

std::string FreezeStateText(int32_t value, int32_t changing)
{
    return StateText(value, changing, IDS_SHOW_FREEZE, IDS_SHOW_TO_FREEZE);
}

std::string CutStateText(int32_t value, int32_t changing)
{
    return StateText(value, changing, IDS_SHOW_CUT, IDS_SHOW_TO_CUT);
}
