#pragma once

// Small dialogs and a scripted user for the window-model tests.

#include "plat/Constants.h"
#include "plat/Dialog.h"
#include "plat/DialogDriver.h"
#include "plat/ModuleState.h"
#include "plat/Notifications.h"
#include "plat/Record.h"
#include "plat/User.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dialogtest
{

inline constexpr uint32_t kProbeTemplate = 500;
inline constexpr uint32_t kInnerTemplate = 501;
inline constexpr uint32_t kPageOneTemplate = 510;
inline constexpr uint32_t kPageTwoTemplate = 511;
inline constexpr uint32_t kStartStateTemplate = 520;

inline plat::ControlTemplate Control(int id, plat::ControlKind kind, std::wstring text = {},
                                     uint32_t style = 0)
{
    return plat::ControlTemplate{id, kind, style, std::move(text)};
}

// The test module's bundle: one dialog with one control of each family, and a small inner one.
inline const plat::ResourceBundle& Bundle()
{
    using K = plat::ControlKind;
    static const plat::ResourceBundle bundle = []
    {
        plat::ResourceBundle b;
        b.dialogs.push_back(
            {kProbeTemplate,
             L"Probe",
             {Control(1, K::DefPushButton, L"OK"), Control(2, K::PushButton, L"Cancel"),
              Control(10, K::CheckBox, L"Check"), Control(11, K::RadioButton, L"A", plat::WS_GROUP),
              Control(12, K::RadioButton, L"B"), Control(13, K::RadioButton, L"C", plat::WS_GROUP),
              Control(14, K::GroupBox, L"Group"), Control(20, K::Static, L"Value"),
              Control(30, K::Edit, L"", plat::ES_NUMBER), Control(31, K::Edit),
              Control(40, K::ComboBox, L"", plat::CBS_DROPDOWNLIST),
              Control(41, K::ComboBox, L"", plat::CBS_DROPDOWN), Control(50, K::ListView),
              Control(60, K::Trackbar), Control(61, K::Spin), Control(70, K::Tab), Control(80, K::Progress),
              Control(90, K::PushButton, L"Nested")}});
        b.dialogs.push_back(
            {kInnerTemplate, L"Inner", {Control(1, K::PushButton, L"OK"), Control(2, K::PushButton)}});
        b.dialogs.push_back(
            {kPageOneTemplate, L"Shift", {Control(1064, K::Edit), Control(1065, K::Static, L"ms")}});
        b.dialogs.push_back({kPageTwoTemplate, L"Switch", {Control(1077, K::CheckBox, L"Cut")}});
        b.dialogs.push_back(
            {kStartStateTemplate,
             L"Start",
             {{.id = 40, .kind = K::ComboBox, .style = plat::CBS_DROPDOWNLIST, .hidden = true},
              Control(30, K::Edit, L"", plat::WS_DISABLED),
              Control(31, K::Edit),
              Control(1, K::DefPushButton, L"OK")}});
        return b;
    }();
    return bundle;
}

inline std::wstring Code(uint32_t code, int id)
{
    static const std::vector<std::pair<uint32_t, const wchar_t*>> names = {
        {plat::BN_CLICKED, L"BN_CLICKED"},
        {plat::EN_CHANGE, L"EN_CHANGE"},
        {plat::CBN_SELCHANGE, L"CBN_SELCHANGE"},
        {plat::CBN_SETFOCUS, L"CBN_SETFOCUS"},
        {plat::CBN_KILLFOCUS, L"CBN_KILLFOCUS"},
        {plat::CBN_EDITCHANGE, L"CBN_EDITCHANGE"},
        {plat::CBN_DROPDOWN, L"CBN_DROPDOWN"},
        {plat::CBN_CLOSEUP, L"CBN_CLOSEUP"},
        {plat::CBN_SELENDOK, L"CBN_SELENDOK"},
        {plat::CBN_SELENDCANCEL, L"CBN_SELENDCANCEL"},
        {plat::NM_CLICK, L"NM_CLICK"},
        {plat::NM_DBLCLK, L"NM_DBLCLK"},
        {plat::NM_RCLICK, L"NM_RCLICK"},
        {plat::NM_SETFOCUS, L"NM_SETFOCUS"},
        {plat::NM_KILLFOCUS, L"NM_KILLFOCUS"},
        {plat::NM_CUSTOMDRAW, L"NM_CUSTOMDRAW"},
        {plat::LVN_ITEMCHANGED, L"LVN_ITEMCHANGED"},
        {plat::LVN_BEGINDRAG, L"LVN_BEGINDRAG"},
        {plat::LVN_BEGINSCROLL, L"LVN_BEGINSCROLL"},
        {plat::LVN_ENDSCROLL, L"LVN_ENDSCROLL"},
        {plat::TCN_SELCHANGE, L"TCN_SELCHANGE"},
        {plat::TCN_SELCHANGING, L"TCN_SELCHANGING"},
        {plat::UDN_DELTAPOS, L"UDN_DELTAPOS"}};
    for (const auto& [value, name] : names)
        if (value == code)
            return std::wstring(name) + L" " + std::to_wstring(id);
    return L"? " + std::to_wstring(id);
}

// Logs every notification it receives (as "CODE id") and the module state each ran in.
// Tests add reactions with React.
class ProbeDialog : public plat::Dialog
{
public:
    explicit ProbeDialog(uint32_t templateId = kProbeTemplate, plat::Window* parent = nullptr)
        : Dialog(templateId, parent)
    {
    }

    using Reaction = std::function<intptr_t(plat::Notification&)>;
    // Handles code from id: logs it, then runs the reaction.
    void React(uint32_t code, int id, Reaction reaction = {})
    {
        Map(
            code, id,
            [this, code, id, reaction](plat::Notification& n) -> intptr_t
            {
                Log(code, id);
                return reaction ? reaction(n) : 0;
            });
    }
    void Log(uint32_t code, int id)
    {
        log.push_back(Code(code, id));
        scopes.push_back(plat::CurrentModuleState());
    }

    std::function<bool(ProbeDialog&)> onInit;
    std::function<void(ProbeDialog&)> onOk;
    std::function<void(plat::DataExchange&)> exchange;
    std::function<bool(const plat::HelpInfo&)> help;
    std::vector<std::wstring> log;
    std::vector<plat::ModuleState*> scopes;
    int postNcDestroyCalls = 0;

protected:
    bool OnInitDialog() override
    {
        log.push_back(L"init");
        scopes.push_back(plat::CurrentModuleState());
        return onInit ? onInit(*this) : true;
    }
    void OnOK() override
    {
        log.push_back(L"OnOK");
        if (onOk)
            onOk(*this);
        else
            Dialog::OnOK();
    }
    void DoDataExchange(plat::DataExchange& dx) override
    {
        if (exchange)
            exchange(dx);
    }
    bool OnHelpInfo(const plat::HelpInfo& info) override
    {
        return help ? help(info) : Dialog::OnHelpInfo(info);
    }
    void PostNcDestroy() override { ++postNcDestroyCalls; }
};

// A user driven by the test: one script per modal dialog, in opening order, and one answer
// per message box (with an optional act while the box is open).
class ScriptUser : public plat::User
{
public:
    std::deque<std::function<void(plat::Dialog&)>> modalScripts;
    std::deque<std::function<int(const plat::MessageBoxRequest&)>> boxAnswers;
    std::vector<uint32_t> modalTemplates;

    int AnswerMessageBox(const plat::MessageBoxRequest& request) override
    {
        if (boxAnswers.empty())
            return plat::IDOK;
        auto answer = std::move(boxAnswers.front());
        boxAnswers.pop_front();
        return answer(request);
    }
    void ActOnModal(plat::Dialog& dialog) override
    {
        modalTemplates.push_back(dialog.TemplateId());
        if (modalScripts.empty())
            return;
        auto script = std::move(modalScripts.front());
        modalScripts.pop_front();
        script(dialog);
    }
    void SeeHelpPopup(const plat::HelpPopupRequest&) override {}
    uint32_t PickMenuEntry(const plat::PopupMenuRequest&) override { return 0; }
    bool AnswerOpenLink(const std::wstring&) override { return false; }
};

// A module with the test bundle, its scope open, and the scripted user installed.
class ModuleFixture
{
public:
    ModuleFixture() : state_(&Bundle(), nullptr), scope_(state_)
    {
        plat::SetUser(&user);
        plat::Recorded() = {};
    }
    ~ModuleFixture() { plat::SetUser(nullptr); }
    plat::ModuleState& State() { return state_; }

    ScriptUser user;

private:
    plat::ModuleState state_;
    plat::ModuleScope scope_;
};

// The probe dialog as a shown modeless window, for acting on controls without a modal run.
class ShownProbe : public ModuleFixture
{
public:
    ShownProbe()
    {
        dialog.Create();
        dialog.ShowWindow(true);
        dialog.EnableWindow(true);
        plat::RunIdle();
        dialog.log.clear();
        dialog.scopes.clear();
    }
    ~ShownProbe() { dialog.DestroyWindow(); }
    plat::DialogDriver Driver() { return plat::DialogDriver(dialog); }
    template <class T>
    T& Item(int id)
    {
        return dialog.Item<T>(id);
    }

    ProbeDialog dialog;
};

} // namespace dialogtest
