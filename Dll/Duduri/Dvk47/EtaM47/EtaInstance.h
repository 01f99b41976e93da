#pragma once

#include "Framework/Protocol/ModuleInstance.h"

#include <cstdint>
#include <string>
#include <vector>

class CZorCalEtaDialog;
class CZorCalLstDialog;

// The display bits: set by the begin export of a display, cleared only by its cancel export.
inline constexpr uint32_t DISPLAY_CONFIGURATION_OPEN = 0x1;
inline constexpr uint32_t DISPLAY_TUNING_LIST_OPEN = 0x2;

// One Calibset document's read-only displays: the machine configuration and the tuning data
// list, each a host action shown as a modal dialog. Nothing is written or sent.
class CEtaInstance : public CModuleInstance
{
public:
    CEtaInstance(int32_t index, CModuleApp& app) : CModuleInstance(index, app) {}

    // The begin exports: one display at a time, the other refused until its cancel export.
    void ShowConfiguration(const std::string& name);
    void ShowTuningList(const std::string& name);
    // The cancel exports: close the display of that action and clear its bit.
    void CloseConfiguration(const std::string& name);
    void CloseTuningList(const std::string& name);
    // Connection, disconnection and timer.
    void Ignore(const std::string& name) { (void)name; }

    // The host's category masks of the user lists.
    uint32_t selectionMask = 0;
    uint32_t sensorMask = 0;
    uint32_t commandMask = 0;
    uint32_t openDisplays = 0;
    CZorCalEtaDialog* configurationDialog = nullptr;
    CZorCalLstDialog* tuningListDialog = nullptr;
    // Copies of the measurement-input and command configuration tables, refilled each time the
    // configuration display opens; empty when not found. Host data: every read is bounds-checked.
    std::vector<uint16_t> sensorTable;
    std::vector<uint16_t> commandTable;

private:
    // A display is open: the begin of `name` is refused and its action ended.
    bool BeginRefused(const std::string& name);
    void ReadUserLists();
    // The first table in the host's order that carries a category of mask; empty for none.
    std::string FindConfigurationTable(uint32_t mask);
    bool IsConfigurationTable(const std::string& name, uint32_t mask);
    void CopyConfigurationTable(uint32_t mask, std::vector<uint16_t>& table);
    void RunConfigurationDialog();
    void RunTuningListDialog();
};
