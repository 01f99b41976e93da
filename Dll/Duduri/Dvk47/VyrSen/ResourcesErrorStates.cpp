#include "ResourceTexts.h"
#include "StringIds.h"

namespace vyrsen
{

// The names of the ECU's error states, by value: of a measurement that may use a speed channel,
// then of one with a sensor of its own.
void AddErrorStateTexts(StringTable& t)
{
    static const wchar_t* const kSpeedTexts[ERROR_STATE_COUNT] = {
        L"No error",
        L"Invalid input",
        L"Accel-decel exceeded",
        L"Invalid input and accel-decel exceeded",
        L"Speed exceeded",
        L"Invalid input and speed exceeded",
        L"Accel-decel and speed exceeded",
        L"Invalid input and accel-decel and speed exceeded",
        L"Intermittent error",
        L"Intermittent invalid input",
        L"Intermittent  accel-decel exceeded",
        L"Intermittent invalid input and accel-decel exceeded",
        L"Intermittent  speed exceeded",
        L"Intermittent  invalid input and speed exceeded",
        L"Intermittent  accel-decel and speed exceeded",
        L"Intermittent  invalid input and accel-decel and speed exceeded",
    };
    static const wchar_t* const kSensorTexts[ERROR_STATE_COUNT] = {
        L"No error",
        L"Sensor missing",
        L"Sensor damaged",
        L"Sensor missing or damaged",
        L"Sensor damaged",
        L"Sensor missing or damaged",
        L"Sensor damaged",
        L"Sensor missing or damaged",
        L"Intermittent error",
        L"Sensor missing intermittenly",
        L"Sensor damaged intermittenly",
        L"Sensor missing or damaged intermittenly",
        L"Sensor damaged intermittenly",
        L"Sensor missing or damaged intermittenly",
        L"Sensor damaged intermittenly",
        L"Sensor missing or damaged intermittenly",
    };
    for (uint32_t v = 0; v < ERROR_STATE_COUNT; ++v)
    {
        t.emplace_back(IDS_SPEED_ERROR_STATES + v, kSpeedTexts[v]);
        t.emplace_back(IDS_SENSOR_ERROR_STATES + v, kSensorTexts[v]);
    }
}

} // namespace vyrsen
