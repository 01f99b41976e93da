#pragma once

// The user of a fuzzing host: answers message boxes and acts on dialogs from the user stream,
// with random control actions, OK, Cancel, and exports the host calls while they are open.

#include "CallDriver.h"
#include "Streams.h"

#include <plat/User.h>

namespace plat
{
class DialogDriver;
}

namespace hostfuzz
{

class FuzzUser : public plat::User
{
public:
    FuzzUser(Stream& answers, CallDriver& driver) : answers_(answers), driver_(driver) {}

    // While quiet, every box answers its default button and every dialog is left to its Cancel.
    bool quiet = false;

    int AnswerMessageBox(const plat::MessageBoxRequest& request) override;
    void ActOnModal(plat::Dialog& dialog) override;
    void SeeHelpPopup(const plat::HelpPopupRequest&) override {}
    uint32_t PickMenuEntry(const plat::PopupMenuRequest& request) override;
    bool AnswerOpenLink(const std::wstring&) override { return !quiet && answers_.Byte() % 2; }

private:
    void Act(plat::DialogDriver& driver);
    // The id of one of the dialog's controls, or of none.
    int Control(const plat::DialogDriver& driver);

    Stream& answers_;
    CallDriver& driver_;
};

} // namespace hostfuzz
