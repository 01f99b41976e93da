#pragma once

// The user of the platform, played from a script: answers for the next message boxes, steps for
// the next modal dialogs, picks for pop-up menus, answers for link openings. A step may make the
// host call exports (a cancel, a change notification) while its box or dialog is open.
// Everything the user saw is recorded.

#include <plat/DialogDriver.h>
#include <plat/User.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace host
{

class ScriptedUser : public plat::User
{
public:
    // Acts on the dialog through the driver, as a person would; may also make the host call
    // exports while the dialog is open.
    using DialogStep = std::function<void(plat::DialogDriver&)>;

    // The next message box is answered with button; meanwhile runs first, while it is open, and
    // the box's message loop then goes idle (pending paints run).
    void QueueAnswer(int button, std::function<void()> meanwhile = {});
    // The next modal dialog is acted on by step; a dialog still open afterwards ends with Cancel.
    void QueueDialog(DialogStep step);
    void QueueMenuPick(uint32_t commandId);
    void QueueLinkAnswer(bool opens);
    // Steps and answers queued but never used.
    std::vector<std::string> Unused() const;
    void Clear();

    struct SeenBox
    {
        plat::MessageBoxRequest request;
        int answer; // 0: none scripted, the box's default button
    };
    std::vector<SeenBox> messageBoxes;
    struct SeenDialog
    {
        uint32_t templateId;
        std::wstring caption;
        int result; // as the user left it: the code it ends with, IDCANCEL when left open
    };
    std::vector<SeenDialog> dialogs;
    std::vector<plat::HelpPopupRequest> helpPopups;
    std::vector<plat::PopupMenuRequest> menus;
    std::vector<std::wstring> links;

    // One transcript line per thing seen.
    std::function<void(const std::string&)> trace;

    int AnswerMessageBox(const plat::MessageBoxRequest& request) override;
    void ActOnModal(plat::Dialog& dialog) override;
    void SeeHelpPopup(const plat::HelpPopupRequest& request) override;
    uint32_t PickMenuEntry(const plat::PopupMenuRequest& request) override;
    bool AnswerOpenLink(const std::wstring& link) override;

private:
    void Trace(const std::string& line) const;

    struct Answer
    {
        int button;
        std::function<void()> meanwhile;
    };
    std::deque<Answer> answers_;
    std::deque<DialogStep> dialogSteps_;
    std::deque<uint32_t> menuPicks_;
    std::deque<bool> linkAnswers_;
};

// "error", "question", "warning", "information" or "none" for a message box style.
std::string IconName(uint32_t style);
// The text as the transcript shows it: Windows-1252 bytes made printable, line breaks as \n.
std::string Printable(const std::wstring& text);

} // namespace host
