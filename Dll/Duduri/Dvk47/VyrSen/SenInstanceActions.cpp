#include "SenInstance.h"

#include "InputsDialog.h"
#include "InputsKinds.h"
#include "ScaleDialogs.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"
#include "plat/Text.h"

using namespace vyrsen;

namespace
{

// Channel kinds that measure a speed.
constexpr uint32_t SPEED_CHANNEL_KINDS = 0xC8;

std::wstring HostText(CSenInstance& inst, const std::string& name)
{
    std::string text;
    return !name.empty() && GetVariableText(inst, name, text) ? plat::AnsiToWide(text) : std::wstring();
}

const std::string& NameAt(const std::vector<std::string>& names, int32_t k)
{
    static const std::string none;
    return k >= 0 && static_cast<size_t>(k) < names.size() ? names[static_cast<size_t>(k)] : none;
}

} // namespace

// SET works on the whole inputs table; INV on the measurement whose conversion map the action
// names, when that map may take an inversion variable; MOD on the average map it names.
bool CSenInstance::FindActionTarget(int kind)
{
    if (kind == ACTION_SET)
    {
        dialogOpen = 1;
        return true;
    }
    std::string target;
    if (!FindActionObject(*this, actionName, target))
        return false;
    if (kind == ACTION_INV)
    {
        const int32_t m = FindName(conversionMapNames, target);
        if (m < 0 || static_cast<size_t>(m) >= measurementFlags.size() ||
            !(measurementFlags[static_cast<size_t>(m)] & FLAG_SPEED_INVERSION))
            return false;
        editedMeasurement = m;
        dialogOpen = 1;
        return true;
    }
    const int32_t a = FindName(averageMapNames, target);
    if (a < 0)
        return false;
    editedAverageMap = averageMapUnderEdit = a;
    return true;
}

// MOD waits only for its average configuration table: one that is faulty is what the dialog mends.
int32_t CSenInstance::ActionCheckResult(int kind) const
{
    if (kind != ACTION_MOD)
        return checkResult;
    const auto a = static_cast<size_t>(editedAverageMap);
    const int32_t result = a < averageConfigResults.size() ? averageConfigResults[a] : CHECK_NOT_RECEIVED;
    return result == CHECK_NOT_RECEIVED ? CHECK_NOT_RECEIVED : CHECK_OK;
}

std::wstring CSenInstance::RefusalTitle(int kind, uint32_t)
{
    return kind == ACTION_MOD ? HostText(*this, NameAt(averageConfigNames, editedAverageMap))
                              : std::wstring();
}

ActionOutcome CSenInstance::RunAction(int kind)
{
    switch (kind)
    {
    case ACTION_INV:
        return RunInversionDialog();
    case ACTION_MOD:
        return RunAverageDialog();
    default:
        return RunInputsDialog();
    }
}

ActionOutcome CSenInstance::Refuse(uint32_t textId)
{
    Message(textId, MB_ERROR);
    EndAction(*this);
    return ActionOutcome::Ended;
}

std::wstring CSenInstance::DialogCaption(const std::string& titleObject)
{
    return HostText(*this, titleObject) + L" " + machineName;
}

ActionOutcome CSenInstance::RunInputsDialog()
{
    CZorCalSenDialog dialog(plat::MainWindow(), *this,
                            LoadTextW(IDS_INPUTS_CONFIGURATION) + L" " + machineName, inputsTable);
    return RunEditDialog(dialog, [&] { return WriteEditedTable(dialog.Edited(), STATE_SET_CHANGED); });
}

ActionOutcome CSenInstance::RunInversionDialog()
{
    if (checkResult != CHECK_OK)
        return Refuse(IDS_CONFIGURATION_IN_ERROR);
    if (!(ChannelKindOf(static_cast<size_t>(editedMeasurement)) & SPEED_CHANNEL_KINDS))
        return Refuse(IDS_NO_SPEED_INVERSION);
    CZorCalInvDialog dialog(plat::MainWindow(), *this,
                            DialogCaption(NameAt(conversionMapNames, editedMeasurement)), inputsTable,
                            editedMeasurement);
    return RunEditDialog(dialog, [&] { return WriteEditedTable(dialog.Edited(), STATE_INV_CHANGED); });
}

ActionOutcome CSenInstance::RunAverageDialog()
{
    CZorCalModDialog dialog(plat::MainWindow(), *this,
                            DialogCaption(NameAt(averageConfigNames, editedAverageMap)), editedAverageMap);
    return RunEditDialog(dialog, [&] { return WriteAverageConfig(dialog.Edited()); });
}

// Writes the edited inputs table when it differs from the one read; its notification then checks
// it as a change of the host's.
bool CSenInstance::WriteEditedTable(const std::vector<uint16_t>& edited, uint32_t changedBit)
{
    if (edited != inputsTable)
    {
        if (!WriteValueArray16(*this, inputsTableName, edited))
        {
            EndAction(*this);
            return false;
        }
        inputsTableCopy = edited;
        state |= changedBit;
        MarkWritten(inputsTableName);
    }
    dialogOpen = 0;
    return true;
}

bool CSenInstance::WriteAverageConfig(const std::vector<uint16_t>& edited)
{
    const auto a = static_cast<size_t>(editedAverageMap);
    if (a < averageConfigs.size() && a < averageConfigNames.size() && edited != averageConfigs[a])
    {
        if (!WriteValueArray16(*this, averageConfigNames[a], edited))
        {
            EndAction(*this);
            return false;
        }
        state |= STATE_MOD_CHANGED;
        MarkWritten(averageConfigNames[a]);
    }
    averageMapUnderEdit = -1;
    return true;
}

// SET and INV owe the homogeneity check of the inputs table changes they deferred; MOD owes the
// check of its average configuration table when it changed under the dialog.
void CSenInstance::RunOwedChecks(uint32_t cancelled)
{
    if (cancelled & STATE_MOD_RUNNING)
    {
        averageMapUnderEdit = -1;
        const auto a = static_cast<size_t>(editedAverageMap);
        if ((cancelled & STATE_MOD_MAP_CHANGED) && (state & STATE_LOADED) && !Closing() &&
            a < averageConfigs.size())
            CheckAverageMap(a);
        return;
    }
    dialogOpen = 0;
    while (state & STATE_RECHECK_PENDING)
    {
        state &= ~STATE_RECHECK_PENDING;
        if (!(state & STATE_LOADED) || Closing())
            return;
        CheckHomogeneity();
    }
}
