#include "EtaInstance.h"

#include "ConfigurationDialog.h"
#include "StringIds.h"
#include "TuningListDialog.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"

namespace
{

constexpr int32_t KIND_TABLE = 1;

uint32_t ReadMask(CModuleInstance& inst, const std::string& name)
{
    int32_t mask = 0;
    ReadUserValue(inst, name, mask);
    return static_cast<uint32_t>(mask);
}

// The caption of a display: its title, one blank, the machine name.
std::wstring Caption(const CModuleInstance& inst, uint32_t titleId)
{
    return LoadTextW(titleId) + L" " + inst.machineName;
}

} // namespace

void CEtaInstance::ShowConfiguration(const std::string& name)
{
    if (BeginRefused(name))
        return;
    openDisplays = DISPLAY_CONFIGURATION_OPEN;
    actionName = name;
    ReadUserLists();
    CopyConfigurationTable(sensorMask, sensorTable);
    CopyConfigurationTable(commandMask, commandTable);
    RunConfigurationDialog();
}

void CEtaInstance::ShowTuningList(const std::string& name)
{
    if (BeginRefused(name))
        return;
    openDisplays = DISPLAY_TUNING_LIST_OPEN;
    actionName = name;
    ReadUserLists();
    RunTuningListDialog();
}

void CEtaInstance::CloseConfiguration(const std::string& name)
{
    if (name != actionName || !(openDisplays & DISPLAY_CONFIGURATION_OPEN))
        return;
    if (configurationDialog)
        configurationDialog->EndDialog(plat::IDCANCEL);
    openDisplays &= ~DISPLAY_CONFIGURATION_OPEN;
}

void CEtaInstance::CloseTuningList(const std::string& name)
{
    if (name != actionName || !(openDisplays & DISPLAY_TUNING_LIST_OPEN))
        return;
    if (tuningListDialog)
        tuningListDialog->EndDialog(plat::IDCANCEL);
    openDisplays &= ~DISPLAY_TUNING_LIST_OPEN;
}

bool CEtaInstance::BeginRefused(const std::string& name)
{
    if (openDisplays == 0)
        return false;
    ShowMachineMessage(*this, etam47::IDS_ACTION_RUNNING, MB_ERROR);
    EndAction(*this, name);
    return true;
}

void CEtaInstance::ReadUserLists()
{
    ReadMachineName(*this);
    selectionMask = ReadMask(*this, "VALUSER_LSTSEL");
    sensorMask = ReadMask(*this, "VALUSER_LSTSEN");
    commandMask = ReadMask(*this, "VALUSER_LSTCMD");
}

std::string CEtaInstance::FindConfigurationTable(uint32_t mask)
{
    if (mask == 0)
        return {};
    std::vector<std::string> names;
    GetNameList(*this, names);
    for (const std::string& name : names)
        if (IsConfigurationTable(name, mask))
            return name;
    return {};
}

bool CEtaInstance::IsConfigurationTable(const std::string& name, uint32_t mask)
{
    int32_t value = 0;
    if (!GetVariableKind(*this, name, value) || value != KIND_TABLE)
        return false;
    if (!GetVarAttr12(*this, name, value) || value == 0)
        return false;
    if (!GetVarAttr10(*this, name, value) || value == 0)
        return false;
    return GetCategoryMask(*this, name, value) && (static_cast<uint32_t>(value) & mask) != 0;
}

void CEtaInstance::CopyConfigurationTable(uint32_t mask, std::vector<uint16_t>& table)
{
    table.clear();
    const std::string name = FindConfigurationTable(mask);
    if (!name.empty() && GetVariableClassStrict(*this, name) == 1)
        ReadValueArray16(*this, name, table);
}

void CEtaInstance::RunConfigurationDialog()
{
    CZorCalEtaDialog dialog(plat::MainWindow(), *this, Caption(*this, etam47::IDS_CONFIGURATION_TITLE));
    configurationDialog = &dialog;
    dialog.DoModal();
    configurationDialog = nullptr;
    EndAction(*this);
}

void CEtaInstance::RunTuningListDialog()
{
    CZorCalLstDialog dialog(plat::MainWindow(), *this, Caption(*this, etam47::IDS_TUNING_TITLE));
    tuningListDialog = &dialog;
    dialog.DoModal();
    tuningListDialog = nullptr;
    EndAction(*this);
}
