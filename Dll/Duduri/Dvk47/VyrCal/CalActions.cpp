// The calibration actions once begun: the device's dialog, the table it writes, what the dialogs
// show and force.
#include "CalControls.h"
#include "CalInstance.h"
#include "CalPotDialog.h"
#include "CalSelfLearningDialog.h"
#include "CalTable.h"
#include "CalTickOverDialogs.h"
#include "CalVgtDialog.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Tables/MeasurementInputTable.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/Format.h"
#include "plat/MainWindow.h"
#include "plat/Text.h"

#include <memory>

namespace
{

constexpr const char* BASE_REGRAL = "BASE_REGRAL";
constexpr const char* OFFSET_REGRAL = "OFFSET_REGRAL";
constexpr const char* OFFSET_ANGRAL = "OFFSET_ANGRAL";

std::unique_ptr<CCalTableDialog> MakeTableDialog(CCalInstance& inst, int device, const std::wstring& caption,
                                                 size_t table)
{
    const CalDeviceInfo& info = DeviceInfo(device);
    const bool motorised = info.motorisedBit && (inst.state & info.motorisedBit);
    if (info.procedure == CalProcedure::Vgt)
        return std::make_unique<CCalVgtDialog>(plat::MainWindow(), inst, caption, table, info.forcedVariable);
    if (info.procedure == CalProcedure::SelfLearning)
        return std::make_unique<CCalSelfLearningDialog>(plat::MainWindow(), inst, caption, table,
                                                        info.forcedVariable,
                                                        CCalSelfLearningDialog::MotorTexts());
    if (motorised)
        return std::make_unique<CCalSelfLearningDialog>(plat::MainWindow(), inst, caption, table,
                                                        info.forcedVariable,
                                                        CCalSelfLearningDialog::ThrottleTexts());
    return std::make_unique<CCalPotDialog>(plat::MainWindow(), inst, caption, table,
                                           device == DEV_PED ? CCalPotDialog::PedalTexts()
                                                             : CCalPotDialog::ThrottleTexts());
}

} // namespace

ActionOutcome CCalInstance::OpenCalibrationDialog(int device)
{
    if (!HasCurrentTable())
    {
        EndAction(*this);
        return ActionOutcome::Ended;
    }
    const auto table = static_cast<size_t>(currentTable);
    std::string title;
    GetActionTitle(*this, tableNames[table], title);
    const std::wstring caption = plat::ToUpper(plat::AnsiToWide(title)) + L" " + machineName;
    const std::unique_ptr<CCalTableDialog> dialog = MakeTableDialog(*this, device, caption, table);
    return Outcome(RunDeviceDialog(device, *dialog));
}

// The tick-over values are read first; their dialog holds no table, so changes of the tables
// are checked at once while it runs.
ActionOutcome CCalInstance::StartTickOver(int device)
{
    actionInProgress = 0;
    const bool all = device != DEV_BRA;
    if (!ReadValueInt(*this, BASE_REGRAL, tickOverBase) ||
        (all && (!ReadValueInt(*this, OFFSET_REGRAL, tickOverOffset) ||
                 !ReadValueInt(*this, OFFSET_ANGRAL, tickOverPosition))))
    {
        EndAction(*this);
        return ActionOutcome::Ended;
    }
    if (!all)
    {
        CCalBraDialog dialog(plat::MainWindow(), *this, LoadTextW(IDS_RAC_CAPTION) + L" " + machineName,
                             tickOverBase);
        return Outcome(RunDeviceDialog(device, dialog));
    }
    const CCalTickOverDialog::Form& form =
        device == DEV_RAC ? CCalTickOverDialog::PedalForm() : CCalTickOverDialog::ThrottleForm();
    int32_t present = 0;
    ReadValueInt(*this, form.positionInput, present);
    CCalTickOverDialog dialog(plat::MainWindow(), *this,
                              LoadTextW(device == DEV_RAC ? IDS_RAC_CAPTION : IDS_RAP_CAPTION) + L" " +
                                  machineName,
                              device, {tickOverBase, tickOverOffset, tickOverPosition}, present);
    return Outcome(RunDeviceDialog(device, dialog));
}

ActionOutcome CCalInstance::Outcome(int result) const
{
    if (writeFailed_)
        return ActionOutcome::Ended;
    return result == plat::IDOK ? ActionOutcome::Accepted : ActionOutcome::Cancelled;
}

bool CCalInstance::WriteTickOverValues(int device, const TickOverValues& values)
{
    if (!(state & DeviceInfo(device).bit))
        return false;
    if (!WriteTickOverValue(BASE_REGRAL, values.base, tickOverBase))
        return false;
    return device == DEV_BRA || (WriteTickOverValue(OFFSET_REGRAL, values.offset, tickOverOffset) &&
                                 WriteTickOverValue(OFFSET_ANGRAL, values.position, tickOverPosition));
}

bool CCalInstance::WriteTickOverValue(const char* name, int32_t value, int32_t& kept)
{
    kept = value;
    if (!WriteValueInt(*this, name, value))
    {
        writeFailed_ = true;
        EndAction(*this);
        return false;
    }
    MarkWritten(name);
    return true;
}

int CCalInstance::RunDeviceDialog(int device, CCalDeviceDialog& dialog)
{
    writeFailed_ = false;
    const auto slot = static_cast<size_t>(device);
    dialogs[slot] = &dialog;
    const int result = RunModal(dialog);
    dialogs[slot] = nullptr;
    return result;
}

bool CCalInstance::WriteCalibrationTable(const std::vector<uint16_t>& working)
{
    if (!(state & RunningBits()) || !HasCurrentTable())
        return false;
    const auto table = static_cast<size_t>(currentTable);
    const std::string name = tableNames[table];
    if (working != tables[table] && !WriteValueArray16(*this, name, working))
    {
        writeFailed_ = true;
        EndAction(*this);
        return false;
    }
    // Sent to the machine whether or not it changed; the change notification reads it again.
    MarkWritten(name);
    actionInProgress = 0;
    return true;
}

std::wstring CCalInstance::ReadingText(size_t table, int32_t value)
{
    if (!IsConverted(table))
        return plat::FormatW(L"%.4u", static_cast<uint32_t>(value));
    std::wstring text;
    if (table < conversionNames.size())
        FormatValue(*this, conversionNames[table], 0, 0, value, text);
    return text;
}

bool CCalInstance::ForceCommand(const std::string& variable, int32_t value)
{
    if (WriteValueInt(*this, variable, value) && TransmitVariable(*this, variable))
        return true;
    EndAction(*this);
    return false;
}

// The default copy for a table of unknown shape, and for one no longer of the calibration shape.
std::vector<uint16_t> CCalInstance::WorkingCopy(size_t table) const
{
    if (table >= tableStates.size() || table >= tables.size() || tableStates[table] == CHECK_FORMAT_UNKNOWN ||
        tables[table].size() != vyrcal::CAL_TABLE_WORDS)
        return vyrcal::DefaultCalibrationTable();
    return tables[table];
}

bool CCalInstance::IsConverted(size_t table) const
{
    return table < inputClassMasks.size() && (inputClassMasks[table] & CALCULATED_CLASS) != 0;
}

bool CCalInstance::HasCurrentTable() const
{
    const auto table = static_cast<size_t>(currentTable);
    return currentTable >= 0 && table < tableNames.size() && table < tables.size() &&
           table < tableStates.size();
}
