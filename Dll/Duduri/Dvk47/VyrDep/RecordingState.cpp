#include "RecordingState.h"

#include "StringIds.h"

#include "Framework/Text/DisplayTexts.h"
#include "Framework/Text/TextLoad.h"

std::string RecordingStateText(int32_t value, int32_t changing)
{
    if (changing != 0)
        return DirectionWord(value, 0x8000, IDS_SHOW_STABLE, IDS_SHOW_TO_STOP, IDS_SHOW_TO_RECORD);
    return LoadTextA(value == 0 ? IDS_SHOW_STOP : IDS_SHOW_RECORD);
}
