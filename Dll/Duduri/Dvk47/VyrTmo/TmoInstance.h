#pragma once

#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <string>
#include <vector>

class CZorCalTmoDialog;

// The command test module's record. Its descriptor (three 32-bit words: the size, then the
// identifiers of the test command table and of the test map) names the table through which the
// test dialog puts the ECU in test mode and fires one injection or ignition channel at a time;
// the test map gives the ignition command's value.
class CTmoInstance : public CStrategyInstance
{
public:
    CTmoInstance(int32_t index, CModuleApp& app);

    // RST: the test left firing is stopped first (the exit command written and sent).
    void CancelAction(const std::string& name);
    // CON and DEC drive the open dialog's wait for the ECU's restart in test mode.
    void OnMachineConnected(const std::string& name);
    void OnMachineDisconnected(const std::string& name);

    // Each step of the test: written when it differs from the words last written, and sent to a
    // connected machine. A failed write is reported and the test goes on.
    void WriteTestCommand(const std::vector<uint16_t>& words);
    // The dialog's exit: always written; the action then transmits it.
    void WriteFinalCommand(const std::vector<uint16_t>& words);

    // The ignition command value: 0 when the test map is unknown, -1 when it cannot be used.
    int32_t InterpolateTestValue();

    std::string testMapName;
    // The open test dialog, else null.
    CZorCalTmoDialog* editDialog = nullptr;

protected:
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    bool FindActionTarget(int kind) override;
    uint32_t DataRefusal(int kind) override;
    bool ReadObject(const std::string& name, int family) override;
    bool TakesChangeAtOnce(const std::string& name, int family) const override;

private:
    std::wstring TableFault();
    void SendCommand(const std::vector<uint16_t>& words);

    int32_t testValue = 0;
    // The test command table as the module last wrote it (as read, before the first write): the
    // copy that change notifications refresh may not hold the last write yet.
    std::vector<uint16_t> lastWritten;
};
