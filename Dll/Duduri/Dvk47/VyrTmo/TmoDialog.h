#pragma once

#include "Framework/Dialogs/PictureCtrl.h"

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CTmoInstance;

// The command test: asks the ECU for test mode, waits for its restart in test mode (the machine's
// disconnection, then its connection), then runs and stops one injection or ignition channel at a
// time; each step goes to the machine through the instance. Its exit returns the ECU to normal
// mode. Escape does not close it.
class CZorCalTmoDialog : public plat::Dialog
{
public:
    CZorCalTmoDialog(plat::Window* parent, CTmoInstance& instance, std::wstring caption,
                     const std::vector<uint16_t>& testTable, int32_t testValue);
    ~CZorCalTmoDialog() override;

    // The ECU came back in test mode: the channels can be chosen.
    void EnterTestMode();
    // The machine went away: the first time while waiting for the restart, the second ends the test.
    void OnMachineDisconnected();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}

private:
    struct Channel
    {
        uint16_t code;
        int32_t value;
        uint32_t runText;
        uint32_t stopText;
    };
    Channel ChannelOf(int radio) const;
    void OnChannel(plat::Notification& n);
    void OnRunStop();
    void EnableChannels(bool enable);
    void SetCommand(uint16_t command, uint16_t value, uint16_t period);
    void Finish();

    CTmoInstance& instance;
    std::wstring caption;
    int32_t testValue;
    Channel chosen{0, 0, 0, 0};
    bool running = false;
    bool disconnectSeen = false;
    bool reconfigured = false;
    std::vector<uint16_t> commandWords;
    CPictureCtrl picture;
};
