#include "StringIds.h"
#include "YcanInstance.h"

#include "Framework/Can/CanResources.h"
#include "Framework/Can/CanTexts.h"
#include "Framework/Host/HostAbi.h"

namespace
{

std::vector<std::pair<uint32_t, std::wstring>> Strings()
{
    std::vector<std::pair<uint32_t, std::wstring>> strings{
        {IDS_CAN_MAJOR_ERROR, L"CALIBSET MAJOR ERROR\n"
                              L"This Calibset cannot be used and cannot be saved:\n"
                              L"Homogeneity control of auxiliary Y-CAN aborted.\n"
                              L"Contact Orvane"},
        {IDS_CAN_REPORT_TITLE, L"Auxiliary Y-CAN configuration errors"},
        {IDS_CAN_SETTING, L"Auxiliary Y-CAN setting"},
        {IDS_CAN_NOT_RECEIVED, L"Auxiliairy Y-CAN configuration has not been received from the machine\n"
                               L"\n"
                               L"The setting can not be done yet"},
        {IDS_CAN_MODIFIED,
         L"Auxiliary Y-CAN bus original configuration have been modified due to some some "
         L"configuration errors\n"
         L"The machine or other devices connected on the auxiliary Y-CAN bus could not work as "
         L"desired"},
        {IDS_CAN_CANCELLED,
         L"Auxiliary Y-CAN bus original configuration have been canceled due to some some "
         L"irrecoverable configuration errors\n"
         L"The machine or other devices connected on the auxiliary Y-CAN bus could not work as "
         L"desired"},
        {IDS_CAN_EDITOR_NOTE,
         L"First choose the type of transmission that you need (speed or Ostrik type).\n"
         L"Then for each added frame, select its hexadecimal identifier and the direction of its "
         L"transmission.\n"
         L"If this frame is to be emited, select its emission period (time between two emissions). "
         L"If it is to be received, select its error period (maximum time between two receptions) or "
         L"0 to inactivate this error control.\n"
         L"Then select the number of Variables in the frame and which Variables:\n"
         L"In emission, it can also be fixed values rather than Variables.\n"
         L"In reception, select the Variables and their init and error values, or if you don't want "
         L"to use some positions, set them to 'NO DATA'.\n"
         L"Do not change by yourself the bytes positioning of the data frame if the frame must be a "
         L"standard one: let Pelmora manage it for you."},
        {IDS_CAN_OPEN_CHOICE,
         L"Select the type of transmission that you need.\n"
         L"If you don't have any device connected to the auxiliary Y-CAN bus, select 'Not "
         L"activated'.\n"
         L"If you have to send standard data to a device, like a dash board, select 'Ostrik type'.\n"
         L"WARNING:\n"
         L"If you select 'Ostrik type' and that you do not connect any device, you squander machine "
         L"calculation time, and you will get some error messages on the machine state."},
        {IDS_CAN_CLOSED_CHOICE,
         L"Your acces rights do not allow you to modifie this selected configuration of the "
         L"auxiliary Y-CAN bus.\n"
         L"If you really have to change this configuration, that could make not work properly the "
         L"machine or other device connected on the Y-CAN bus, you have to start from a standard "
         L"Calibset to tune the machine."},
        {IDS_CAN_NOT_KNOWN, L"Auxiliary Y-CAN configuration not known by the ECU"},
        {IDS_CAN_MANY_BUSES, L"Many auxiliary Y-CAN bus configuration"},
        {IDS_CAN_MASK_TYPE, L"The type of reception masks used does not fit with the ECU"},
        {IDS_CAN_MASKS_UNKNOWN, L"Unknown Y-CAN mask configuration"},
        {IDS_CAN_MASKS_RECEPTION, L"Masks configuration does not fit with Y-CAN reception frames"},
        {IDS_CAN_RESERVED_OSTRIK,
         L"Some emission frames identifiers are not compatible with Ostrik CAN bus type."},
        {IDS_YCAN_FRAMES_ABOVE_MAXIMUM,
         L"The frame number is greater than the allowed one, you have to cancel some of them"},
        {IDS_CAN_HELP,
         L"Select the type of CAN bus with which the ECU has to communicate.\n"
         L"In general, an automotive OEM CAN is 500 kbits, a data recording CAN is 1 Mbits.\n"
         L"If you want to communicate with a Varune ECU compatible dash-board, select Ostrik type.\n"
         L"This type of CAN is 1Mbit, an the ECU will automatically generate the frames to send its "
         L"informations to the dash-board.\n"
         L"You can then add to it your own frames that will function as for a standard 1Mbit CAN.\n"
         L"The emission frame identifiers reserved by Ostrik CAN are 300, 301, 302 and 303, in 11 "
         L"bits identifiers."},
        {IDS_CAN_HELP_OPEN_CHOICE,
         L"Select the type of CAN bus with which the ECU has to communicate.\n"
         L"If you don't have any device connected to the auxiliary Y-CAN bus, select 'Not "
         L"activated'.\n"
         L"If you want to communicate with a Varune ECU compatible dash-board, select 'Ostrik "
         L"type'.\n"
         L"This type of CAN is 1Mbit, an the ECU will automatically generate the frames to send its "
         L"informations to the dash-board.\n"
         L"WARNING:\n"
         L"If you select 'Ostrik type' and that you do not connect any other device to the auxiliary "
         L"Y-CAN bus, you squander machine calculation time, and you will get some error messages on "
         L"the machine state."},
    };
    return strings;
}

CanWording Wording()
{
    return {L"auxiliary Y-CAN", L"CAN bus speed or special Ostrik", L"Auxiliary Y-CAN bus characteristics"};
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle = CanBundle<Strings, Wording, YcanProfile>();
    return &bundle;
}
