#include "CoilDialog.h"
#include "CutoffDialog.h"
#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/CommonTexts.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/Resources.h"

namespace
{

using plat::ControlKind;
using namespace vyrmis;

constexpr uint32_t PRODUCT_VERSION = 0x00010000;
constexpr uint32_t ENGLISH_UNICODE = 0x04B00409;

void AddStrings(plat::ResourceBundle::StringTable& strings)
{
    strings.insert(
        strings.end(),
        {
            {IDS_COIL_TITLE, L"Ignition coil loading"},
            {IDS_TIMES_DECREASING, L"The coil load times must be decreasing with increasing tensions"},
            {IDS_MAP_FORMAT, L"Coil load map format unknown\nAction canceled\nPlease contact Orvane"},
            {IDS_ENGINE_FORMAT,
             L"Engine configuration table format unknown\nAction canceled\nPlease contact Orvane"},
            {IDS_NOT_RECEIVED, L"The data to be tuned has not been received from the machine\n\nThe setting "
                               L"can not be done yet"},
            {IDS_CUTOFF_TITLE, L"Deceleration cutoff setting"},
            {IDS_CUTOFF_NONE, L"NO CUTOFF"},
            {IDS_CUTOFF_INJECTION, L"INJECTION"},
            {IDS_CUTOFF_IGNITION, L"IGNITION"},
            {IDS_CUTOFF_BOTH, L"INJECTION+IGNITION"},
            {IDS_HELP_IGNITION,
             L"The ignition configuration used for coil loading map calculation should be the one set for "
             L"the "
             L"engine "
             L"in the ECU.\nThe selected choice at the box popup is an image of the actual engine "
             L"configuration.\nThe "
             L"changes that you could make to the displayed configuration will not be set in the real engine "
             L"configuration,\nbut will be only used for the coil loading map modification calculation.\nTo "
             L"make "
             L"an "
             L"actual engine configuration modification, do use the engine management tuning functions."},
            {IDS_HELP_TIMES,
             L"When the coil load map calculation is done, look at the max RPM allowed for each alimentation "
             L"tension in "
             L"the verticale scale of the coil load map to verify that this coil is suitable for the engine "
             L"use  "
             L"(it is "
             L"not recommended to reach the limits values given below):\nSTATIC IGNITION:\nThe coil load "
             L"angle "
             L"must be "
             L"below 720\u00B0.\nLOST SPARK IGNITION:\nThe coil load angle must be below "
             L"360\u00B0.\nDISTRIBUTED "
             L"IGNITION:\nThe coil load angle must be below 720\u00B0/engine cylinder #."},
            {IDS_CUTOFF_NOTE, L"Select the target of the engine delereration cutoff:\n - On injection (no "
                              L"more injections)\n - On "
                              L"ignition (no more sparks)\n - Both injection and ignition (no sparks no "
                              L"injections)\n - No cutoff "
                              L"(engine keeps on running at release accelerator pedal)"},
        });
    AddCommonTexts(strings);
}

plat::DialogTemplate CutoffTemplate()
{
    return {IDD_CUTOFF,
            L"Deceleration cutoff setting",
            {
                {IDC_CUTOFF_GROUP, ControlKind::GroupBox, 0, L"Engine deceleration cutoff selection"},
                {IDC_CUTOFF_LABEL, ControlKind::Static, 0, L"Deceleration cutoff type"},
                {IDC_CUTOFF_TYPE, ControlKind::ComboBox, plat::CBS_DROPDOWNLIST, L""},
                {IDC_CUTOFF_NOTE_GROUP, ControlKind::GroupBox, 0, L"Configuration note"},
                {IDC_CUTOFF_NOTE, ControlKind::Static, 0, L"Help"},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
            }};
}

plat::DialogTemplate CoilTemplate()
{
    return {IDD_COIL,
            L"Ignition coil loading",
            {
                {IDC_TIMES_GROUP, ControlKind::GroupBox, 0,
                 L"Ignition coil loading times / alimentation tensions"},
                {IDC_LABEL_8V, ControlKind::Static, 0, L"Coil loading at 8 volts in microseconds"},
                {IDC_TIME_8V, ControlKind::Edit, 0, L""},
                {IDC_LABEL_10V, ControlKind::Static, 0, L"Coil loading at 10 volts in microseconds"},
                {IDC_TIME_10V, ControlKind::Edit, 0, L""},
                {IDC_LABEL_12V, ControlKind::Static, 0, L"Coil loading at 12 volts in microseconds"},
                {IDC_TIME_12V, ControlKind::Edit, 0, L""},
                {IDC_LABEL_14V, ControlKind::Static, 0, L"Coil loading at 14 volts in microseconds"},
                {IDC_TIME_14V, ControlKind::Edit, 0, L""},
                {IDC_LABEL_16V, ControlKind::Static, 0, L"Coil loading at 16 volts in microseconds"},
                {IDC_TIME_16V, ControlKind::Edit, 0, L""},
                {IDC_IGNITION_GROUP, ControlKind::GroupBox, 0,
                 L"Ignition configuration to use for coil load calculation"},
                {IDC_DISTRIBUTED, ControlKind::RadioButton, 0, L"Distributed"},
                {IDC_LOST_SPARK, ControlKind::RadioButton, 0, L"Twin spark or semi static (not phased)"},
                {IDC_FULL_STATIC, ControlKind::RadioButton, 0, L"Full static (phased)"},
                {IDC_CYLINDERS_LABEL, ControlKind::Static, 0, L"# cylinders of the engine"},
                {IDC_CYLINDERS, ControlKind::Edit, 0, L""},
                {plat::IDOK, ControlKind::DefPushButton, 0, L"OK"},
                {plat::IDCANCEL, ControlKind::PushButton, 0, L"Cancel"},
            }};
}

void AddDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    dialogs.push_back(CutoffTemplate());
    dialogs.push_back(CoilTemplate());
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{.makeStrings = &AddStrings,
                                             .makeDialogs = &AddDialogs,
                                             .version =
                                                 plat::VersionInfo{PRODUCT_VERSION, 0, {ENGLISH_UNICODE}}};
    return &bundle;
}
