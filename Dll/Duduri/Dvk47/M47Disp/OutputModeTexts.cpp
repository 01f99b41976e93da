#include "OutputModeTexts.h"

#include "StringIds.h"

#include "Framework/Text/DisplayTexts.h"

namespace m47disp
{

namespace
{

constexpr int32_t CENTRE = 0x8000;
constexpr DisplayWord kOpenDrain[] = {{0, IDS_MODE_OPEN_DRAIN}};

std::string ModeText(int32_t value, int32_t changing, uint32_t otherId, uint32_t toOtherId)
{
    if (changing != 0)
        return DirectionWord(value, CENTRE, IDS_MODE_STABLE, IDS_MODE_TO_OPEN_DRAIN, toOtherId);
    return DisplayWordOf(kOpenDrain, value, otherId);
}

} // namespace

std::string PushPullText(int32_t value, int32_t changing)
{
    return ModeText(value, changing, IDS_MODE_PUSH_PULL, IDS_MODE_TO_PUSH_PULL);
}

std::string PeakHoldText(int32_t value, int32_t changing)
{
    return ModeText(value, changing, IDS_MODE_PEAK_HOLD, IDS_MODE_TO_PEAK_HOLD);
}

} // namespace m47disp
