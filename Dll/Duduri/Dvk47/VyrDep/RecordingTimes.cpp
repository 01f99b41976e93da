#include "RecordingTimes.h"

#include <string>

std::wstring DurationText(uint32_t ms)
{
    return std::to_wstring(ms / 3600000) + L"h/" + std::to_wstring(ms % 3600000 / 60000) + L"mn/" +
           std::to_wstring(ms % 60000 / 1000) + L"s/" + std::to_wstring(ms % 1000 / 10) + L"cent";
}
