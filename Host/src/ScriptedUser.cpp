#include "host/ScriptedUser.h"

#include <plat/Constants.h>
#include <plat/Dialog.h>
#include <plat/Window.h>

#include <optional>

namespace host
{

namespace
{

// The next scripted step of a kind, if any is left.
template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

void ScriptedUser::QueueAnswer(int button, std::function<void()> meanwhile)
{
    answers_.push_back({button, std::move(meanwhile)});
}

void ScriptedUser::QueueDialog(DialogStep step)
{
    dialogSteps_.push_back(std::move(step));
}

void ScriptedUser::QueueMenuPick(uint32_t commandId)
{
    menuPicks_.push_back(commandId);
}

void ScriptedUser::QueueLinkAnswer(bool opens)
{
    linkAnswers_.push_back(opens);
}

std::vector<std::string> ScriptedUser::Unused() const
{
    std::vector<std::string> unused;
    auto count = [&unused](size_t n, const char* what)
    {
        if (n)
            unused.push_back(std::to_string(n) + " scripted " + what + " never used");
    };
    count(answers_.size(), "message box answer(s)");
    count(dialogSteps_.size(), "dialog step(s)");
    count(menuPicks_.size(), "menu pick(s)");
    count(linkAnswers_.size(), "link answer(s)");
    return unused;
}

void ScriptedUser::Clear()
{
    answers_.clear();
    dialogSteps_.clear();
    menuPicks_.clear();
    linkAnswers_.clear();
    messageBoxes.clear();
    dialogs.clear();
    helpPopups.clear();
    menus.clear();
    links.clear();
}

int ScriptedUser::AnswerMessageBox(const plat::MessageBoxRequest& request)
{
    int button = 0;
    if (std::optional<Answer> answer = TakeFirst(answers_))
    {
        if (answer->meanwhile)
        {
            answer->meanwhile();
            plat::RunIdle();
        }
        button = answer->button;
    }
    messageBoxes.push_back({request, button});
    Trace("message box " + IconName(request.style) + " \"" + Printable(request.text) + "\" -> " +
          (button ? std::to_string(button) : std::string("default")));
    return button;
}

void ScriptedUser::ActOnModal(plat::Dialog& dialog)
{
    uint32_t templateId = dialog.TemplateId();
    std::wstring caption = dialog.GetWindowText();
    Trace("dialog " + std::to_string(templateId) + " \"" + Printable(caption) + "\" opened");
    plat::DialogDriver driver(dialog);
    if (std::optional<DialogStep> step = TakeFirst(dialogSteps_))
        (*step)(driver);
    int result = driver.Alive() && dialog.IsEnding() ? dialog.Result() : plat::IDCANCEL;
    dialogs.push_back({templateId, caption, result});
    Trace("dialog " + std::to_string(templateId) + " closed -> " + std::to_string(result));
}

void ScriptedUser::SeeHelpPopup(const plat::HelpPopupRequest& request)
{
    helpPopups.push_back(request);
    Trace("help popup \"" + Printable(request.text) + "\" at " + std::to_string(request.x) + "," +
          std::to_string(request.y));
}

uint32_t ScriptedUser::PickMenuEntry(const plat::PopupMenuRequest& request)
{
    const uint32_t pick = TakeFirst(menuPicks_).value_or(0);
    menus.push_back(request);
    Trace("menu of " + std::to_string(request.entries.size()) + " entries -> " + std::to_string(pick));
    return pick;
}

bool ScriptedUser::AnswerOpenLink(const std::wstring& link)
{
    const bool opens = TakeFirst(linkAnswers_).value_or(false);
    links.push_back(link);
    Trace("link \"" + Printable(link) + "\" -> " + (opens ? "opened" : "failed"));
    return opens;
}

void ScriptedUser::Trace(const std::string& line) const
{
    if (trace)
        trace(line);
}

std::string IconName(uint32_t style)
{
    switch (style & plat::MB_ICONMASK)
    {
    case plat::MB_ICONERROR:
        return "error";
    case plat::MB_ICONQUESTION:
        return "question";
    case plat::MB_ICONWARNING:
        return "warning";
    case plat::MB_ICONINFORMATION:
        return "information";
    }
    return "none";
}

namespace
{

void AppendUtf8(std::string& out, uint32_t c)
{
    if (c < 0x80)
    {
        out.push_back(static_cast<char>(c));
        return;
    }
    if (c < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        return;
    }
    if (c > 0xFFFF)
        c = 0xFFFD;
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

} // namespace

std::string Printable(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        if (c == L'\n')
            out += "\\n";
        else if (c == L'\t')
            out += "\\t";
        else if (c == L'"' || c == L'\\')
            out += std::string("\\") + static_cast<char>(c);
        else if (c < 0x20)
            out += "?";
        else
            AppendUtf8(out, static_cast<uint32_t>(c));
    return out;
}

} // namespace host
