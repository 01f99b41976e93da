#include "StringIds.h"
#include "TmoControls.h"

#include "Framework/Dialogs/WarningPicture.h"
#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Reports/ReportResources.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

#include <string>

namespace
{

using plat::ControlKind;

// "A" to "H" after the text.
void AddChannelTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings, uint32_t first,
                     const std::wstring& text)
{
    for (int n = 0; n < CHANNELS; ++n)
        strings.emplace_back(first + static_cast<uint32_t>(n), text + static_cast<wchar_t>(L'A' + n));
}

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings{
        {IDS_PROTOCOL_MAJOR_ERROR, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                   L"saved:\nHomogeneity control of engine commands tests calibration "
                                   L"aborted.\nContact Orvane"},
        {IDS_PROTOCOL_FORMAT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                      L"saved:\nConfig table format unknown\nAction canceled"},
        {IDS_PROTOCOL_NOT_RECEIVED, L"The data to be tuned has not been received from the machine\n\nThe "
                                    L"setting can not be done yet"},
        {IDS_PROTOCOL_REPORT_TITLE, L"Engine commands  tests configuration errors"},
        {IDS_TEST_CAPTION, L"Engine commands tests execution"},
        {IDS_TABLE_FORMAT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                   L"saved:\nEngine commands tests configuration not known by the ECU"},
        {IDS_TABLE_ERROR, L"Error in engine commands tests configuration"},
        {IDS_TABLE_TYPE_UNKNOWN, L"Unknown engine commands tests configuration type"},
        {IDS_EXIT_WHILE_WAITING,
         L"IT IS NOT RECOMMENDED to leave this function while waiting for reconfiguration of ECU in test "
         L"mode.\nUnless you have a real problem, switch the ECU back on if you have switched it off, wait "
         L"for the ECU reconfiguration is complete before exiting this test function.\n\nIf you exit now, "
         L"the ECU will not receive the order of reconfiguration in normal mode and the engine will not "
         L"start.\nIf you still want to leave the test function, YOU WILL HAVE TO SWITCH THE ECU ON "
         L"TWICE.\n\nDO YOU STILL WANT TO LEAVE THE TEST FUNCTION ?"},
        {IDS_USE_NOTE,
         L"During the command test, the selected ECU command is executed every second.\nThe injection "
         L"commands are activated during 10 milliseconds.\nThe ignition commands are activated following "
         L"the time given by the coil loading time configuration.\n\nTO PERFORM A TEST:\n- First select "
         L"the command to test\n- The button \"Run test\" allow to begin the test\n- Once the test is "
         L"launched, the button \"Stop test\" allows to stop the running test."},
        {IDS_WARNING,
         L"WARNING:\nThe engine should never turn during the test of injection or ignition commands.\nFor "
         L"the injection tests, you must or have emptied the fuel supply circuit, or disconnect the "
         L"injectors from the ECU and use an externat test injector, at the risk to fill the cylinders "
         L"with fuel."},
    };
    AddChannelTexts(strings, IDS_RUN_INJECTION, L"RUN test injection ");
    AddChannelTexts(strings, IDS_RUN_IGNITION, L"RUN test ignition ");
    AddChannelTexts(strings, IDS_STOP_INJECTION, L"STOP test injection ");
    AddChannelTexts(strings, IDS_STOP_IGNITION, L"STOP test ignition ");
    AddCommonTexts(strings, {.busyWord = L"calibration", .abortedWord = L"Calibration"});
    return strings;
}

// The sixteen channels make one group of radio buttons.
void AddChannels(plat::DialogTemplate& dialog, int first, const std::wstring& text)
{
    for (int n = 0; n < CHANNELS; ++n)
        dialog.controls.push_back({.id = first + n,
                                   .kind = ControlKind::RadioButton,
                                   .style = first + n == IDC_FIRST_INJECTION
                                                ? plat::WS_GROUP | plat::WS_DISABLED
                                                : plat::WS_DISABLED,
                                   .text = text + static_cast<wchar_t>(L'A' + n),
                                   .hidden = true});
}

// The channels and the run button appear once the ECU is back in test mode.
plat::DialogTemplate TestTemplate()
{
    plat::DialogTemplate dialog;
    dialog.id = IDD_TEST;
    dialog.caption = L"ENGINE COMMANDS TESTS";
    dialog.controls.push_back({plat::IDOK, ControlKind::DefPushButton, 0, L"Exit tests"});
    dialog.controls.push_back({IDC_TEST_GROUP, ControlKind::GroupBox, 0, L"Engine commands test"});
    dialog.controls.push_back(
        {IDC_SELECTION_GROUP, ControlKind::GroupBox, 0, L"Selection of the command to test"});
    dialog.controls.push_back(
        {IDC_WAITING, ControlKind::Static, 0, L"WAITING FOR THE RECONFIGURATION OF THE ECU"});
    AddChannels(dialog, IDC_FIRST_INJECTION, L"Injection channel ");
    AddChannels(dialog, IDC_FIRST_IGNITION, L"Ignition channel ");
    dialog.controls.push_back({.id = IDC_RUN_STOP,
                               .kind = ControlKind::PushButton,
                               .style = plat::WS_DISABLED,
                               .text = L"S\u00e9lect a command type before running a test",
                               .hidden = true});
    dialog.controls.push_back({IDC_NOTE_GROUP, ControlKind::GroupBox, 0, L"Use note"});
    dialog.controls.push_back({IDC_PICTURE, ControlKind::Picture, 0, L""});
    dialog.controls.push_back({IDC_WARNING, ControlKind::Static, 0, L"warning"});
    dialog.controls.push_back({IDC_NOTE, ControlKind::Static, 0, L"Help"});
    return dialog;
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(TestTemplate());
    dialogs.push_back(ReportTemplate(IDD_REPORT, IDC_REPORT_GROUP, IDC_REPORT_LIST));
}

void AddBinaries(std::vector<plat::BinaryResource>& binaries)
{
    binaries.push_back(WarningPictureResource(IDC_PICTURE));
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{.makeStrings = &plat::ResourceBundle::TextsOf<Strings>,
                                             .makeDialogs = &AddDialogs,
                                             .version =
                                                 plat::VersionInfo{0x00010000, 0x00000000, {0x04E40409}},
                                             .makeBinaries = &AddBinaries};
    return &bundle;
}
