#include "CalDevices.h"

#include "Framework/Tables/CommandConfigTable.h"

namespace
{

constexpr CalDeviceInfo kDevices[CAL_DEVICE_COUNT] = {
    {STATE_CAL_BRA, CalProcedure::TickOverBase, 0, nullptr, 0, 0},
    {STATE_CAL_RAC, CalProcedure::TickOver, STATE_CAL_RAC, nullptr, 0, 0},
    {STATE_CAL_RAP, CalProcedure::TickOver, STATE_CAL_RAP, nullptr, 0, 0},
    {STATE_CAL_PA0, CalProcedure::Potentiometer, STATE_PA0_MOTORISED, "FORCE_ELMOT_0",
     COMMAND_MOTORISED_THROTTLE_0, STATE_PA0_MOTORISED},
    {STATE_CAL_PA1, CalProcedure::Potentiometer, STATE_PA1_MOTORISED, "FORCE_ELMOT_1",
     COMMAND_MOTORISED_THROTTLE_1, STATE_PA1_MOTORISED},
    {STATE_CAL_PED, CalProcedure::Potentiometer, 0, nullptr, 0, 0},
    {STATE_CAL_ME0, CalProcedure::SelfLearning, STATE_CAL_ME0, "FORCE_ELMOT_0", 0, 0},
    {STATE_CAL_ME1, CalProcedure::SelfLearning, STATE_CAL_ME1, "FORCE_ELMOT_1", 0, 0},
    {STATE_CAL_VG0, CalProcedure::Vgt, STATE_CAL_VG0, "FORCE_TURVGT_0", 0, 0},
    {STATE_CAL_VG1, CalProcedure::Vgt, STATE_CAL_VG1, "FORCE_TURVGT_1", 0, 0},
    {STATE_CAL_VG2, CalProcedure::Vgt, STATE_CAL_VG2, "FORCE_TURVGT_2", 0, 0},
};

} // namespace

const CalDeviceInfo& DeviceInfo(int device)
{
    return kDevices[device];
}

bool IsTableDevice(int device)
{
    return device >= DEV_PA0 && device < CAL_DEVICE_COUNT;
}
