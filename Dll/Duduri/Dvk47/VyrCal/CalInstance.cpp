#include "CalInstance.h"

#include "CalControls.h"
#include "CalDeviceDialog.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/ReportTitles.h"

#include "plat/Text.h"

namespace
{

ProtocolTexts CalTexts()
{
    ProtocolTexts texts;
    texts.actionRunning = IDS_CAL_RUNNING;
    texts.finalTransmissionError = IDS_FINAL_TRANSMISSION_ERROR;
    texts.actionAborted = IDS_ACTION_ABORTED;
    texts.majorError = IDS_MAJOR_ERROR;
    texts.notReceived = IDS_NOT_RECEIVED;
    texts.reportTitle = IDS_REPORT_CAPTION;
    return texts;
}

const ReportForm kReport{IDD_REPORT, IDC_REPORT_LIST};

} // namespace

CCalInstance::CCalInstance(int32_t index, CModuleApp& app) : CConfigInstance(index, app, CalTexts())
{
    WatchObjects();
}

CCalInstance::~CCalInstance()
{
    DestroyReports();
}

void CCalInstance::OnMeasuredValue(const std::string& name, int device)
{
    if (!(state & DeviceInfo(device).bit))
        return;
    int32_t value = 0;
    if (!ReadValueInt(*this, name, value))
        return;
    if (CCalDeviceDialog* dialog = dialogs[static_cast<size_t>(device)])
        dialog->SetPresentReading(value);
}

void CCalInstance::OnTick(const std::string& name)
{
    if (name != actionName)
        return;
    for (int device = 0; device < CAL_DEVICE_COUNT; ++device)
    {
        CCalDeviceDialog* dialog = dialogs[static_cast<size_t>(device)];
        if ((state & DeviceInfo(device).tickBit) && dialog)
            dialog->OnTick();
    }
}

void CCalInstance::OnDisconnect(const std::string& name)
{
    if (name != actionName)
        return;
    // The disconnection ends a table device's action.
    for (int device = 0; device < CAL_DEVICE_COUNT; ++device)
    {
        if (IsTableDevice(device) && (state & DeviceInfo(device).bit))
        {
            Message(IDS_CONNECTION_OFF_CAL, MB_ERROR);
            EndAction(*this);
            return;
        }
    }
}

bool CCalInstance::FindActionTarget(int kind)
{
    if (!IsTableDevice(kind))
        return true;
    const CalDeviceInfo& device = DeviceInfo(kind);
    if (device.motorisedBit && commandValueSet.count(device.motorisedCode))
        state |= device.motorisedBit;
    if (!CheckConnection(*this))
        return false;
    currentTable = FindTable(actionName);
    return currentTable >= 0;
}

std::wstring CCalInstance::RefusalTitle(int kind, uint32_t)
{
    (void)kind;
    std::string title;
    if (!HasCurrentTable() || !GetVariableText(*this, tableNames[static_cast<size_t>(currentTable)], title))
        return {};
    return plat::AnsiToWide(title);
}

uint32_t CCalInstance::DataRefusal(int kind)
{
    if (!IsTableDevice(kind) || !HasCurrentTable())
        return 0;
    if (tableStates[static_cast<size_t>(currentTable)] != CHECK_NOT_RECEIVED)
        return 0;
    return IDS_NOT_RECEIVED;
}

ActionOutcome CCalInstance::RunAction(int kind)
{
    if (!IsTableDevice(kind))
        return StartTickOver(kind);
    return OpenCalibrationDialog(kind);
}

uint32_t CCalInstance::RunningBit(int kind) const
{
    return DeviceInfo(kind).bit;
}

uint32_t CCalInstance::ActionBits() const
{
    return CConfigInstance::ActionBits() | STATE_PA0_MOTORISED | STATE_PA1_MOTORISED;
}

std::unique_ptr<CZorReportBase> CCalInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    return ItemSlotsReport(*this, caption, kReport, tableNames, withSlots);
}
