// The type and reference angle actions: the sensor each works on, the refusals of their begins,
// the type dialog and the table it writes, and each action's cancel and transmission answers.
#include "SrnInstance.h"

#include "StringIds.h"
#include "TypeDialog.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"

namespace
{

SrnAction ActionOf(int kind)
{
    return kind >= static_cast<int>(SENSOR_CODES) ? SRN_ANGLE : SRN_TYPE;
}

SensorCode SensorOf(int kind)
{
    return static_cast<SensorCode>(static_cast<size_t>(kind) % SENSOR_CODES);
}

} // namespace

uint32_t CSrnInstance::RunningBit(int kind) const
{
    const uint32_t sensor = static_cast<uint32_t>(SensorOf(kind));
    if (ActionOf(kind) == SRN_ANGLE)
        return STATE_ANGLE_ACTION | STATE_FIRST_ANGLE_SENSOR << sensor;
    return STATE_TYPE_ACTION | STATE_FIRST_TYPE_SENSOR << sensor;
}

uint32_t CSrnInstance::RunningBits() const
{
    return STATE_TYPE_ACTION | STATE_ANGLE_ACTION;
}

uint32_t CSrnInstance::ActionBits() const
{
    uint32_t bits = CStrategyInstance::ActionBits() | STATE_LIVE_TUNING;
    for (uint32_t sensor = 0; sensor < SENSOR_CODES; ++sensor)
        bits |= STATE_FIRST_TYPE_SENSOR << sensor | STATE_FIRST_ANGLE_SENSOR << sensor;
    return bits;
}

int CSrnInstance::FindSensorRecord(SensorCode sensor) const
{
    int wanted = RPM_SENSOR_ID;
    if (sensor != SENSOR_PMH)
    {
        wanted = PhaseSlotOf(vlmTable, CamshaftOf(sensor));
        if (wanted < 0)
            return -1;
    }
    for (size_t i = 0; i < sensorHeaders.size(); ++i)
        if (SensorIdOf(sensorHeaders[i]) == wanted)
            return static_cast<int>(i);
    return -1;
}

bool CSrnInstance::FindActionTarget(int kind)
{
    actionSensor = deferSensor = FindSensorRecord(SensorOf(kind));
    return actionSensor >= 0;
}

std::string CSrnInstance::ActionObject(int kind) const
{
    const auto sensor = static_cast<size_t>(actionSensor);
    return ActionOf(kind) == SRN_ANGLE ? AngleVariableName(sensor) : ConfigTableName(sensor);
}

uint32_t CSrnInstance::DataRefusal(int kind)
{
    if (GetVariableClass(*this, ActionObject(kind), false) == 0)
        return IDS_PROTOCOL_NOT_RECEIVED;
    const auto sensor = static_cast<size_t>(actionSensor);
    if (sensor < sensorStates.size() && sensorStates[sensor] == CHECK_FORMAT_UNKNOWN)
        return IDS_FORMAT_UNKNOWN;
    return 0;
}

std::wstring CSrnInstance::RefusalTitle(int kind, uint32_t)
{
    return TitleOf(ActionObject(kind));
}

ActionOutcome CSrnInstance::RunAction(int kind)
{
    if (ActionOf(kind) == SRN_ANGLE)
        return CreateTuningDialog(SensorOf(kind));
    return OpenTypeDialog(SensorOf(kind));
}

ActionOutcome CSrnInstance::OpenTypeDialog(SensorCode sensor)
{
    const std::wstring title = LoadTextW(IDS_TYPE_TITLE + static_cast<uint32_t>(sensor));
    CZorCalSrnDialog dialog(plat::MainWindow(), *this, title + L" " + GetMachineName(*this),
                            static_cast<size_t>(actionSensor));
    typeWriteFailed_ = false;
    const int result = RunModal(dialog);
    if (result != plat::IDOK)
        return ActionOutcome::Cancelled;
    return typeWriteFailed_ ? ActionOutcome::Ended : ActionOutcome::Accepted;
}

void CSrnInstance::WriteTypeTable(const std::vector<uint16_t>& edited)
{
    if (!(state & STATE_TYPE_ACTION))
        return;
    const auto sensor = static_cast<size_t>(actionSensor);
    if (sensor < configTables.size())
        typeWriteFailed_ = !WriteEditedTable(configTableNames[sensor], configTables[sensor], edited);
    deferSensor = -1;
}

void CSrnInstance::CancelTypeAction(const std::string& name)
{
    if (!(state & STATE_TYPE_ACTION) || name != actionName)
        return;
    deferSensor = -1;
    CancelAction(name);
}

void CSrnInstance::EndTypeTransmission(const std::string& name)
{
    if (state & STATE_TYPE_ACTION)
        EndOfTransmission(name);
}

void CSrnInstance::TypeTransmissionError(const std::string& name)
{
    if (state & STATE_TYPE_ACTION)
        TransmissionError(name);
}

// While the dialog is open every live transmission's end is ignored.
void CSrnInstance::EndAngleTransmission(const std::string& name)
{
    if ((state & STATE_ANGLE_ACTION) && !(state & STATE_LIVE_TUNING))
        EndOfTransmission(name);
}

void CSrnInstance::AngleTransmissionError(const std::string& name)
{
    if (state & STATE_ANGLE_ACTION)
        TransmissionError(name);
}

// The cancel owes the check of the action's sensor only.
void CSrnInstance::RunOwedChecks(uint32_t cancelled)
{
    (void)cancelled;
    while (state & STATE_RECHECK_PENDING)
    {
        state &= ~STATE_RECHECK_PENDING;
        if (!(state & STATE_LOADED) || Closing())
            return;
        if (actionSensor >= 0)
            CheckSensor(static_cast<size_t>(actionSensor));
    }
}
