#include "DialogTestSupport.h"

#include "plat/MainWindow.h"
#include "plat/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>

// What a modal run takes from the windows beneath it: a modal dialog disables its owner, a
// message box the window it is shown over, both until they end.
namespace
{

using namespace dialogtest;
using plat::DialogDriver;

class Modality : public ::testing::Test, public ModuleFixture
{
protected:
    Modality() { plat::SetMainWindow(&main); }
    ~Modality() override { plat::SetMainWindow(nullptr); }

    // Shows a box owned by owner; answer runs while it is open.
    void ShowBox(const plat::Window* owner, std::function<void()> whileOpen)
    {
        user.boxAnswers.push_back(
            [whileOpen](const plat::MessageBoxRequest&)
            {
                whileOpen();
                return plat::IDOK;
            });
        plat::ShowMessageBox(owner, L"MACHINE\nText", L"", plat::MB_OK | plat::MB_ICONERROR);
    }

    static void ShowModeless(ProbeDialog& dialog)
    {
        dialog.Create();
        dialog.ShowWindow(true);
        dialog.EnableWindow(true);
    }

    plat::Window main{plat::WindowKind::Custom, 0, 0u, L"Main"};
};

TEST_F(Modality, ModalDialogWithoutParentDisablesTheMainWindowForItsRun)
{
    ProbeDialog dialog;
    bool mainEnabledDuringRun = true;
    user.modalScripts.push_back([&](plat::Dialog&) { mainEnabledDuringRun = main.IsWindowEnabled(); });
    dialog.DoModal();
    EXPECT_FALSE(mainEnabledDuringRun);
    EXPECT_TRUE(main.IsWindowEnabled());
}

// A module shows its boxes over the main window, over the dialog, over one of its controls or
// over nothing: whichever, the dialog running beneath takes no act until the box is answered.
TEST_F(Modality, MessageBoxDuringAModalRunDisablesTheDialogWhateverItsOwner)
{
    ProbeDialog dialog;
    const std::vector<std::pair<const char*, std::function<const plat::Window*()>>> owners = {
        {"main window", [] { return plat::MainWindow(); }},
        {"dialog", [&] { return &dialog; }},
        {"control", [&] { return dialog.GetDlgItem(10); }},
        {"none", []() -> const plat::Window* { return nullptr; }},
    };
    user.modalScripts.push_back(
        [&](plat::Dialog& d)
        {
            DialogDriver driver(d);
            for (const auto& [name, owner] : owners)
            {
                bool actedBeneath = true;
                ShowBox(owner(), [&] { actedBeneath = driver.Click(10) || driver.Open(); });
                EXPECT_FALSE(actedBeneath) << name;
                EXPECT_TRUE(driver.Open()) << name << ": enabled again once answered";
                EXPECT_FALSE(main.IsWindowEnabled()) << name << ": the run still holds the main window";
            }
            EXPECT_TRUE(driver.PressOk());
        });
    EXPECT_EQ(dialog.DoModal(), plat::IDOK);
    EXPECT_EQ(dialog.log, (std::vector<std::wstring>{L"init", L"OnOK"}));
    EXPECT_TRUE(main.IsWindowEnabled());
}

TEST_F(Modality, MessageBoxOverAModelessDialogDisablesItAndNotTheMainWindow)
{
    ProbeDialog report;
    ShowModeless(report);
    bool reportEnabled = true;
    bool mainEnabled = false;
    ShowBox(&report,
            [&]
            {
                reportEnabled = report.IsWindowEnabled();
                mainEnabled = main.IsWindowEnabled();
            });
    EXPECT_FALSE(reportEnabled);
    EXPECT_TRUE(mainEnabled);
    EXPECT_TRUE(DialogDriver(report).Click(10));
}

TEST_F(Modality, WindowDisabledBeforeTheBoxStaysDisabledAfterIt)
{
    main.EnableWindow(false);
    ShowBox(nullptr, [] {});
    EXPECT_FALSE(main.IsWindowEnabled());
}

TEST_F(Modality, BoxMayDeleteTheDialogItDisabled)
{
    auto report = std::make_unique<ProbeDialog>();
    ShowModeless(*report);
    ShowBox(report.get(), [&] { report.reset(); });
    EXPECT_TRUE(plat::OpenDialogs().empty());
}

} // namespace
