#pragma once

#include <cstdint>

// The eleven calibration devices, in the order of the module's state bits. BRA, RAC and RAP set
// the tick-over values; the others each calibrate one calibration table of the descriptor.
enum CalDevice : int
{
    DEV_BRA,
    DEV_RAC,
    DEV_RAP,
    DEV_PA0,
    DEV_PA1,
    DEV_PED,
    DEV_ME0,
    DEV_ME1,
    DEV_VG0,
    DEV_VG1,
    DEV_VG2,
    CAL_DEVICE_COUNT,
};

// How a device calibrates.
enum class CalProcedure
{
    TickOverBase, // BRA: the reference RPM alone
    TickOver,     // RAC, RAP: three values and the recorded position
    Potentiometer,
    SelfLearning,
    Vgt,
};

// State bits above the framework's (which keeps 0x20 for the machine reset that no device asks).
// The three ends of transmission of RAC and RAP are the framework's list of awaited objects.
inline constexpr uint32_t STATE_CAL_BRA = 0x40;
inline constexpr uint32_t STATE_CAL_RAC = 0x80;
inline constexpr uint32_t STATE_CAL_RAP = 0x100;
inline constexpr uint32_t STATE_CAL_PA0 = 0x400;
inline constexpr uint32_t STATE_CAL_PA1 = 0x800;
inline constexpr uint32_t STATE_CAL_PED = 0x1000;
inline constexpr uint32_t STATE_CAL_ME0 = 0x2000;
inline constexpr uint32_t STATE_CAL_ME1 = 0x4000;
inline constexpr uint32_t STATE_CAL_VG0 = 0x8000;
inline constexpr uint32_t STATE_CAL_VG1 = 0x10000;
inline constexpr uint32_t STATE_CAL_VG2 = 0x20000;
// The PA0 (PA1) action runs as the motorised-throttle procedure.
inline constexpr uint32_t STATE_PA0_MOTORISED = 0x40000;
inline constexpr uint32_t STATE_PA1_MOTORISED = 0x80000;
inline constexpr uint32_t STATE_ANY_CALIBRATION = 0x3FDC0;

struct CalDeviceInfo
{
    uint32_t bit;
    CalProcedure procedure;
    // The bit under which the host's clock ticks step the device's dialog; 0: they do not.
    uint32_t tickBit;
    // The procedure's forced variable; null for none.
    const char* forcedVariable;
    // PA0, PA1: the command code that makes the action motorised, and the bit it then sets.
    uint16_t motorisedCode;
    uint32_t motorisedBit;
};

// For device 0 to CAL_DEVICE_COUNT - 1.
const CalDeviceInfo& DeviceInfo(int device);
bool IsTableDevice(int device);
