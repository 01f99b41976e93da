#pragma once

#include <cstdint>
#include <string>

// A recorded duration in milliseconds as the dialog shows it: hours, minutes, seconds and
// hundredths, "1h/2mn/3s/45cent" for 3723450.
std::wstring DurationText(uint32_t ms);
