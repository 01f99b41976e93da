#include "FuzzUser.h"

#include "Script.h"

#include <plat/Constants.h>
#include <plat/Dialog.h>
#include <plat/DialogDriver.h>
#include <plat/Window.h>

#include <array>
#include <string>
#include <vector>

namespace hostfuzz
{

namespace
{

constexpr std::array<int, 8> kButtons{0,          plat::IDOK,    plat::IDCANCEL, plat::IDYES,
                                      plat::IDNO, plat::IDABORT, plat::IDRETRY,  plat::IDIGNORE};

void Controls(const plat::Window& window, std::vector<int>& ids)
{
    for (const plat::Window* child : window.Children())
    {
        ids.push_back(child->GetDlgCtrlID());
        Controls(*child, ids);
    }
}

// What a person types: a number, a word, or anything.
std::wstring Typed(Stream& answers)
{
    const uint8_t pick = answers.Byte();
    if (pick < 128)
        return std::to_wstring(static_cast<int32_t>(answers.Dword()) >> (pick % 32));
    const std::string bytes = answers.Text(24);
    return std::wstring(bytes.begin(), bytes.end());
}

} // namespace

int FuzzUser::AnswerMessageBox(const plat::MessageBoxRequest&)
{
    if (quiet)
        return 0;
    const uint8_t pick = answers_.Byte();
    if (pick & kMeanwhile)
    {
        driver_.Reenter(answers_);
        plat::RunIdle();
    }
    return kButtons[pick % kButtons.size()];
}

void FuzzUser::ActOnModal(plat::Dialog& dialog)
{
    if (quiet)
        return;
    plat::DialogDriver driver(dialog);
    const uint8_t acts = answers_.Byte() % kMaxActs;
    for (uint8_t i = 0; i < acts && driver.Open(); ++i)
        Act(driver);
    if (!driver.Open())
        return;
    switch (static_cast<DialogEnd>(answers_.Byte() % static_cast<uint8_t>(DialogEnd::Count)))
    {
    case DialogEnd::Ok:
        driver.PressOk();
        break;
    case DialogEnd::Cancel:
        driver.PressCancel();
        break;
    case DialogEnd::Escape:
        driver.PressEscape();
        break;
    case DialogEnd::Leave:
    case DialogEnd::Count:
        break;
    }
}

uint32_t FuzzUser::PickMenuEntry(const plat::PopupMenuRequest& request)
{
    const uint8_t pick = quiet ? 0 : answers_.Byte();
    if (pick == 0 || request.entries.empty())
        return 0;
    return request.entries[pick % request.entries.size()].first;
}

void FuzzUser::Act(plat::DialogDriver& driver)
{
    const auto act = static_cast<DialogAct>(answers_.Byte() % static_cast<uint8_t>(DialogAct::Count));
    const int id = Control(driver);
    const auto small = static_cast<int8_t>(answers_.Byte());
    switch (act)
    {
    case DialogAct::Click:
        driver.Click(id);
        return;
    case DialogAct::Type:
        driver.Type(id, Typed(answers_));
        return;
    case DialogAct::PickCombo:
        driver.PickComboEntry(id, small);
        return;
    case DialogAct::Trackbar:
        driver.MoveTrackbar(id, small);
        return;
    case DialogAct::Spin:
        driver.ClickSpin(id, small);
        return;
    case DialogAct::ListClick:
        driver.ClickListCell(id, small, answers_.Byte() % 8);
        return;
    case DialogAct::Tab:
        driver.SelectTab(id, small);
        return;
    case DialogAct::Help:
        driver.AskHelp(id);
        return;
    case DialogAct::Meanwhile:
        driver_.Reenter(answers_);
        driver.Idle();
        return;
    case DialogAct::Enter:
        driver.PressEnter();
        return;
    case DialogAct::Count:
        return;
    }
}

int FuzzUser::Control(const plat::DialogDriver& driver)
{
    std::vector<int> ids;
    if (const plat::Dialog* dialog = driver.Alive() ? driver.Get() : nullptr)
        Controls(*dialog, ids);
    const uint8_t pick = answers_.Byte();
    return ids.empty() ? pick : ids[pick % ids.size()];
}

} // namespace hostfuzz
