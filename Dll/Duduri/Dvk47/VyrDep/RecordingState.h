#pragma once

#include <cstdint>
#include <string>

// The recording state of the host's displays: 0 stopped, anything else recording; with the
// variation flag, 0x8000 is stable and a signed value below or above it the way it goes.
std::string RecordingStateText(int32_t value, int32_t changing);
