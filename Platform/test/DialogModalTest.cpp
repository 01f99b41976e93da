#include "DialogTestSupport.h"

#include "plat/Button.h"
#include "plat/DataExchange.h"
#include "plat/MessageBox.h"

#include <gtest/gtest.h>

namespace
{

using namespace dialogtest;
using plat::DialogDriver;

class DialogModal : public ::testing::Test, public ModuleFixture
{
};

TEST_F(DialogModal, WithoutUserEndsWithCancelRightAfterInitialisation)
{
    plat::SetUser(nullptr);
    ProbeDialog dialog;
    EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
    EXPECT_EQ(dialog.log, std::vector<std::wstring>{L"init"});
    EXPECT_FALSE(dialog.Exists());
    EXPECT_EQ(plat::FindOpenDialog(kProbeTemplate), nullptr);
}

TEST_F(DialogModal, MissingTemplateAnswersMinusOne)
{
    ProbeDialog dialog(999);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(user.modalTemplates.empty());
}

TEST_F(DialogModal, OkRunsDataExchangeThenEndsWithOk)
{
    ProbeDialog dialog;
    int saves = 0;
    dialog.exchange = [&](plat::DataExchange& dx) { saves += dx.IsSaving() ? 1 : 0; };
    user.modalScripts.push_back(
        [](plat::Dialog& d)
        {
            DialogDriver driver(d);
            EXPECT_TRUE(driver.Open());
            EXPECT_EQ(plat::FindOpenDialog(kProbeTemplate), &d);
            EXPECT_TRUE(driver.PressOk());
            EXPECT_FALSE(driver.Open());
        });
    EXPECT_EQ(dialog.DoModal(), plat::IDOK);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(dialog.log, (std::vector<std::wstring>{L"init", L"OnOK"}));
    EXPECT_EQ(dialog.postNcDestroyCalls, 1);
}

TEST_F(DialogModal, EndDialogFromInitialisationReturnsItsCodeWithoutShowing)
{
    ProbeDialog dialog;
    dialog.onInit = [](ProbeDialog& d)
    {
        d.EndDialog(plat::IDCANCEL);
        return true;
    };
    EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
    EXPECT_TRUE(user.modalTemplates.empty());

    ProbeDialog other;
    other.onInit = [](ProbeDialog& d)
    {
        d.EndDialog(42);
        return true;
    };
    EXPECT_EQ(other.DoModal(), 42);
}

TEST_F(DialogModal, OutsideEndDialogDuringTheRunEndsItAndRefusesLaterActs)
{
    ProbeDialog dialog;
    dialog.React(plat::BN_CLICKED, 10);
    plat::ModuleState host(nullptr, nullptr);
    user.modalScripts.push_back(
        [&](plat::Dialog& d)
        {
            DialogDriver driver(d);
            {
                plat::ModuleScope exportCall(host); // the host calls a cancel export meanwhile
                dialog.EndDialog(plat::IDCANCEL);
            }
            EXPECT_TRUE(driver.Alive());
            EXPECT_FALSE(driver.Open());
            EXPECT_FALSE(driver.Click(10));
            EXPECT_FALSE(driver.PressOk());
        });
    EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
    EXPECT_EQ(dialog.log, std::vector<std::wstring>{L"init"});
}

TEST_F(DialogModal, NestedModalDisablesItsOwnerUntilItEnds)
{
    ProbeDialog outer;
    int innerResult = 0;
    outer.React(plat::BN_CLICKED, 90,
                [&](plat::Notification&)
                {
                    ProbeDialog inner(kInnerTemplate, &outer);
                    innerResult = inner.DoModal();
                    return 0;
                });
    user.modalScripts.push_back(
        [&](plat::Dialog& d)
        {
            DialogDriver driver(d);
            EXPECT_TRUE(driver.Click(90));
            EXPECT_TRUE(driver.Open());
            EXPECT_TRUE(driver.PressOk());
        });
    user.modalScripts.push_back(
        [&](plat::Dialog& inner)
        {
            EXPECT_FALSE(outer.IsWindowEnabled());
            EXPECT_FALSE(DialogDriver(outer).Click(10));
            EXPECT_TRUE(DialogDriver(inner).PressOk());
        });
    EXPECT_EQ(outer.DoModal(), plat::IDOK);
    EXPECT_EQ(innerResult, plat::IDOK);
    EXPECT_EQ(user.modalTemplates, (std::vector<uint32_t>{kProbeTemplate, kInnerTemplate}));
}

TEST_F(DialogModal, OutsideEndOfTheOuterDialogWaitsForTheNestedRun)
{
    ProbeDialog outer;
    bool innerSawOuterEnding = false;
    outer.React(
        plat::BN_CLICKED, 90,
        [&](plat::Notification&)
        {
            ProbeDialog inner(kInnerTemplate, &outer);
            inner.DoModal();
            return 0;
        });
    user.modalScripts.push_back([](plat::Dialog& d) { DialogDriver(d).Click(90); });
    user.modalScripts.push_back(
        [&](plat::Dialog& inner)
        {
            outer.EndDialog(plat::IDCANCEL);
            DialogDriver driver(inner);
            innerSawOuterEnding = outer.IsEnding() && driver.Open();
            driver.PressOk();
        });
    EXPECT_EQ(outer.DoModal(), plat::IDCANCEL);
    EXPECT_TRUE(innerSawOuterEnding);
}

TEST_F(DialogModal, MessageBoxDuringTheRunMayEndTheDialog)
{
    ProbeDialog dialog;
    int answer = 0;
    dialog.React(plat::BN_CLICKED, 10,
                 [&](plat::Notification&)
                 {
                     answer =
                         plat::ShowMessageBox(&dialog, L"Sure?", L"", plat::MB_YESNO | plat::MB_ICONQUESTION);
                     dialog.log.push_back(L"after box");
                     return 0;
                 });
    user.boxAnswers.push_back(
        [&](const plat::MessageBoxRequest&)
        {
            dialog.EndDialog(plat::IDCANCEL); // a cancel export called while the box is open
            return plat::IDYES;
        });
    user.modalScripts.push_back(
        [](plat::Dialog& d)
        {
            DialogDriver driver(d);
            EXPECT_TRUE(driver.Click(10));
            EXPECT_FALSE(driver.Click(10));
        });
    EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
    EXPECT_EQ(answer, plat::IDYES);
    EXPECT_EQ(dialog.log, (std::vector<std::wstring>{L"init", L"BN_CLICKED 10", L"after box"}));
}

TEST_F(DialogModal, HandlersRunInTheModuleThatCreatedTheDialog)
{
    ProbeDialog dialog;
    dialog.React(plat::BN_CLICKED, 10);
    plat::ModuleState other(nullptr, nullptr);
    user.modalScripts.push_back(
        [&](plat::Dialog& d)
        {
            plat::ModuleScope elsewhere(other);
            DialogDriver(d).Click(10);
            EXPECT_EQ(plat::CurrentModuleState(), &other);
        });
    dialog.DoModal();
    ASSERT_EQ(dialog.scopes.size(), 2u);
    EXPECT_EQ(dialog.scopes[0], &State());
    EXPECT_EQ(dialog.scopes[1], &State());
}

TEST_F(DialogModal, InitialisationDecidesTheFirstFocus)
{
    ProbeDialog focusDefault;
    user.modalScripts.push_back([](plat::Dialog& d)
                                { EXPECT_EQ(plat::Window::GetFocus(), d.GetDlgItem(1)); });
    focusDefault.DoModal();

    ProbeDialog ownFocus;
    ownFocus.onInit = [](ProbeDialog& d)
    {
        d.GetDlgItem(31)->SetFocus();
        return false;
    };
    user.modalScripts.push_back([](plat::Dialog& d)
                                { EXPECT_EQ(plat::Window::GetFocus(), d.GetDlgItem(31)); });
    ownFocus.DoModal();
}

TEST_F(DialogModal, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    ProbeDialog enter;
    user.modalScripts.push_back([](plat::Dialog& d) { EXPECT_TRUE(DialogDriver(d).PressEnter()); });
    EXPECT_EQ(enter.DoModal(), plat::IDOK);

    ProbeDialog escape;
    user.modalScripts.push_back([](plat::Dialog& d) { EXPECT_TRUE(DialogDriver(d).PressEscape()); });
    EXPECT_EQ(escape.DoModal(), plat::IDCANCEL);
}

TEST_F(DialogModal, EscapeDoesNothingWhileTheCancelButtonIsDisabled)
{
    ProbeDialog dialog;
    dialog.onInit = [](ProbeDialog& d)
    {
        d.GetDlgItem(plat::IDCANCEL)->EnableWindow(false);
        return true;
    };
    dialog.onOk = [](ProbeDialog& d) { d.EndDialog(7); };
    user.modalScripts.push_back(
        [](plat::Dialog& d)
        {
            DialogDriver driver(d);
            EXPECT_FALSE(driver.PressEscape());
            EXPECT_TRUE(driver.Open());
            EXPECT_TRUE(driver.PressOk());
        });
    EXPECT_EQ(dialog.DoModal(), 7);
    EXPECT_EQ(plat::Recorded().beeps.size(), 1u);
}

TEST_F(DialogModal, ModelessDialogIsHiddenAndDisabledUntilShown)
{
    ProbeDialog report;
    ASSERT_TRUE(report.Create());
    EXPECT_FALSE(report.Create());
    DialogDriver driver = DialogDriver::ForTemplate(kProbeTemplate);
    EXPECT_TRUE(driver.Alive());
    EXPECT_FALSE(driver.Open());
    report.ShowWindow(true);
    report.EnableWindow(true);
    EXPECT_TRUE(driver.Open());

    EXPECT_TRUE(driver.PressCancel());
    EXPECT_TRUE(report.Exists());
    EXPECT_FALSE(report.IsShown());

    report.DestroyWindow();
    EXPECT_EQ(report.postNcDestroyCalls, 1);
    EXPECT_FALSE(driver.Alive());
    EXPECT_FALSE(DialogDriver::ForTemplate(kProbeTemplate).Alive());
}

TEST_F(DialogModal, TopLevelWindowsKeepTheirZOrder)
{
    ProbeDialog report;
    ProbeDialog editor(kInnerTemplate);
    ASSERT_TRUE(report.Create());
    ASSERT_TRUE(editor.Create());
    EXPECT_EQ(plat::TopLevelWindows().front(), &editor);
    editor.SetZOrderAfter(&report);
    EXPECT_EQ(plat::TopLevelWindows(), (std::vector<plat::Window*>{&report, &editor}));
    editor.DestroyWindow();
    EXPECT_EQ(plat::TopLevelWindows(), std::vector<plat::Window*>{&report});
    report.DestroyWindow();
}

TEST_F(DialogModal, ModelessDialogMayDeleteItselfAfterItsWindowGoes)
{
    struct SelfDeleting : ProbeDialog
    {
        bool* gone;
        explicit SelfDeleting(bool* flag) : gone(flag) {}
        ~SelfDeleting() override { *gone = true; }
        void PostNcDestroy() override { delete this; }
    };
    bool gone = false;
    auto* dialog = new SelfDeleting(&gone);
    ASSERT_TRUE(dialog->Create());
    dialog->ShowWindow(true);
    dialog->EnableWindow(true);
    dialog->React(plat::BN_CLICKED, 10,
                  [dialog](plat::Notification&)
                  {
                      dialog->DestroyWindow();
                      return 0;
                  });
    DialogDriver driver(*dialog);
    EXPECT_TRUE(driver.Click(10));
    EXPECT_TRUE(gone);
    EXPECT_FALSE(driver.Alive());
    EXPECT_FALSE(driver.Click(10));
}

} // namespace
