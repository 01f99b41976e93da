// The calibration actions once begun: the device's dialog, the table it writes, what the dialogs
// show and force.
#include "CalControls.h"
#include "CalInstance.h"
#include "CalPotDialog.h"
#include "CalTable.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"

#include "plat/Constants.h"
#include "plat/Format.h"
#include "plat/MainWindow.h"
#include "plat/Text.h"

#include <memory>

namespace
{

constexpr uint32_t CONVERTED_CLASS = 0x2000;

std::unique_ptr<CCalTableDialog> MakeTableDialog(CCalInstance& inst, int device, const std::wstring& caption,
                                                 size_t table)
{
    const CalDeviceInfo& info = DeviceInfo(device);
    const bool motorised = info.motorisedBit && (inst.state & info.motorisedBit);
    if (info.procedure == CalProcedure::Vgt)
        return std::make_unique<CCalTableDialog>(IDD_VGT, plat::MainWindow(), inst, caption, table,
                                                 ReadingFields{IDC_VGT_PRESENT, IDC_VGT_MINI, IDC_VGT_MAXI});
    if (info.procedure == CalProcedure::SelfLearning || motorised)
        return std::make_unique<CCalTableDialog>(
            IDD_SELF_LEARNING, plat::MainWindow(), inst, caption, table,
            ReadingFields{IDC_SELF_PRESENT, IDC_SELF_MINI, IDC_SELF_MAXI});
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
    const int result = RunDeviceDialog(device, *dialog);
    if (writeFailed_)
        return ActionOutcome::Ended;
    return result == plat::IDOK ? ActionOutcome::Accepted : ActionOutcome::Cancelled;
}

ActionOutcome CCalInstance::StartTickOver(int device)
{
    (void)device;
    EndAction(*this);
    return ActionOutcome::Ended;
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
    return table < inputClassMasks.size() && (inputClassMasks[table] & CONVERTED_CLASS) != 0;
}

bool CCalInstance::HasCurrentTable() const
{
    const auto table = static_cast<size_t>(currentTable);
    return currentTable >= 0 && table < tableNames.size() && table < tables.size() &&
           table < tableStates.size();
}
