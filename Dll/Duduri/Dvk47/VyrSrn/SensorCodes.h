#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The sensors the begin exports name: the RPM sensor, then the four camshafts in camshaft code
// order (bank 1 intake, bank 1 exhaust, bank 2 intake, bank 2 exhaust).
enum SensorCode : size_t
{
    SENSOR_PMH = 0,
    SENSOR_AD0 = 1,
    SENSOR_EC0 = 2,
    SENSOR_AD1 = 3,
    SENSOR_EC1 = 4,
    SENSOR_CODES = 5,
};

// The camshaft code (0 to 3) of a camshaft's sensor code.
constexpr size_t CamshaftOf(SensorCode code)
{
    return static_cast<size_t>(code) - SENSOR_AD0;
}

// The first phase slot of the flywheel and phase table in use that watches that camshaft, or -1
// (a table that is not of its layout has no slot).
int PhaseSlotOf(std::span<const uint16_t> flywheel, size_t camshaft);
// Whether a phase slot in use watches that camshaft.
bool CamshaftPresent(std::span<const uint16_t> flywheel, size_t camshaft);
