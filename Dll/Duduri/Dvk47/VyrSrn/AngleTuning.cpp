// The reference angle action: its modeless dialog, the live writes and sends of the angle and of
// the fixed ignition advance, and its cancel.
#include "SrnInstance.h"

#include "AngleUnits.h"
#include "PhaDialog.h"
#include "PmhDialog.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

namespace
{

constexpr const char* ADVANCE_MIN_NAME = "AVANCE_MINI_0";
constexpr const char* ADVANCE_MAX_NAME = "AVANCE_MAXI_0";

} // namespace

ActionOutcome CSrnInstance::CreateTuningDialog(SensorCode sensor)
{
    int32_t start = 0;
    ReadValueInt(*this, AngleVariableName(static_cast<size_t>(actionSensor)), start);
    tuningStart_ = start;
    const std::wstring caption =
        LoadTextW(IDS_TUNING_TITLE + static_cast<uint32_t>(sensor)) + L" " + GetMachineName(*this);
    plat::Dialog* dialog = nullptr;
    if (sensor == SENSOR_PMH)
        dialog =
            (pmhDialog = std::make_unique<CZorCalPmhDialog>(plat::MainWindow(), *this, caption, start)).get();
    else
        dialog =
            (phaDialog = std::make_unique<CZorCalPhaDialog>(plat::MainWindow(), *this, caption, start)).get();
    if (!dialog->Create(plat::MainWindow()))
    {
        DestroyTuningDialogs();
        return ActionOutcome::Cancelled;
    }
    dialog->ShowWindow(true);
    dialog->EnableWindow(true);
    state |= STATE_LIVE_TUNING;
    return ActionOutcome::Modeless;
}

void CSrnInstance::DestroyTuningDialogs()
{
    for (plat::Dialog* dialog :
         {static_cast<plat::Dialog*>(pmhDialog.get()), static_cast<plat::Dialog*>(phaDialog.get())})
        if (dialog && dialog->Exists())
            dialog->DestroyWindow();
    pmhDialog.reset();
    phaDialog.reset();
}

// The names the steps use are those of the loaded configuration.
bool CSrnInstance::LiveTuning() const
{
    const uint32_t live = STATE_LOADED | STATE_ANGLE_ACTION | STATE_LIVE_TUNING;
    return (state & live) == live;
}

void CSrnInstance::WriteAngle(int32_t raw)
{
    if (!LiveTuning())
        return;
    if (!WriteValueInt(*this, AngleVariableName(static_cast<size_t>(actionSensor)), raw))
    {
        EndAction(*this);
        return;
    }
    if (MachineConnected())
        SendAngle();
}

bool CSrnInstance::SendAngle()
{
    return TransmitForAction(AngleVariableName(static_cast<size_t>(actionSensor)));
}

void CSrnInstance::RestoreAngle(int32_t raw)
{
    if (!LiveTuning())
        return;
    if (!WriteValueInt(*this, AngleVariableName(static_cast<size_t>(actionSensor)), raw))
    {
        EndAction(*this);
        return;
    }
    state &= ~STATE_LIVE_TUNING;
    if (!MachineConnected())
    {
        EndAction(*this);
        return;
    }
    // The end of this transmission ends the action.
    SendAngle();
}

void CSrnInstance::WriteFixedAdvance(int32_t minimum, int32_t maximum)
{
    if (!LiveTuning())
        return;
    if (!WriteValueInt(*this, ADVANCE_MIN_NAME, minimum) || !WriteValueInt(*this, ADVANCE_MAX_NAME, maximum))
    {
        EndAction(*this);
        return;
    }
    if (!IsMachine())
        return;
    if (!TransmitVariable(*this, ADVANCE_MIN_NAME) || !TransmitVariable(*this, ADVANCE_MAX_NAME))
        EndAction(*this);
}

// After OK the dialog no longer tunes: nothing it does later may write or undo the angle.
void CSrnInstance::AcceptAngle()
{
    if (!LiveTuning())
        return;
    EndAction(*this);
    state &= ~STATE_LIVE_TUNING;
}

// A cancel during live tuning leaves neither a fixed advance nor an unconfirmed angle on the
// engine: it does what the dialog's Cancel does, and the action ends once.
void CSrnInstance::CancelAngleAction(const std::string& name)
{
    if (!(state & STATE_ANGLE_ACTION) || name != actionName)
        return;
    if (LiveTuning())
    {
        if (pmhDialog)
            WriteFixedAdvance(ADVANCE_RELEASED_MIN, ADVANCE_RELEASED_MAX);
        RestoreAngle(tuningStart_);
        EndAction(*this);
    }
    DestroyTuningDialogs();
    deferSensor = -1;
    CancelAction(name);
}
