#include "XcanInstance.h"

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
                              L"Homogeneity control of auxiliary CAN aborted.\n"
                              L"Contact Orvane"},
        {IDS_CAN_REPORT_TITLE, L"Auxiliary CAN configuration errors"},
        {IDS_CAN_SETTING, L"Auxiliary CAN setting"},
        {IDS_CAN_NOT_RECEIVED, L"Auxiliairy CAN configuration has not been received from the machine\n"
                               L"\n"
                               L"The setting can not be done yet"},
        {IDS_CAN_MODIFIED,
         L"Auxiliary CAN bus original configuration have been modified due to some some "
         L"configuration errors\n"
         L"The machine or other devices connected on the auxiliary CAN bus could not work as desired"},
        {IDS_CAN_CANCELLED,
         L"Auxiliary CAN bus original configuration have been canceled due to some some "
         L"irrecoverable configuration errors\n"
         L"The machine or other devices connected on the auxiliary CAN bus could not work as desired"},
        {IDS_CAN_EDITOR_NOTE,
         L"First choose the type of transmission that you need (speed or special types).\n"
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
         L"If you don't have any device connected to the auxiliary CAN bus, select 'Not activated'.\n"
         L"If you have to send standard data to a device, like a dash board, select 'Ostrik type' or "
         L"'Extension type' or 'Ostrikmin type' or 'Reduced extension type' following the type of "
         L"device.\n"
         L"WARNING:\n"
         L"If you select a special type ('Ostrik', 'Extension', ...) and if you do not connect any "
         L"device, you squander machine calculation time, and you will get some error messages on "
         L"the machine state."},
        {IDS_CAN_CLOSED_CHOICE,
         L"Your acces rights do not allow you to modifie this selected configuration of the "
         L"auxiliary CAN bus.\n"
         L"If you really have to change this configuration, that could make not work properly the "
         L"machine or other device connected on the CAN bus, you have to start from a standard "
         L"Calibset to tune the machine."},
        {IDS_CAN_EXTENSION, L"Extension type"},
        {IDS_CAN_OSTRIKMIN, L"Ostrikmin type"},
        {IDS_CAN_REDUCED_EXTENSION, L"Reduced extension type"},
        {IDS_CAN_NOT_KNOWN, L"Auxiliary CAN configuration not known by the ECU"},
        {IDS_CAN_MANY_BUSES, L"Many auxiliary CAN bus configuration"},
        {IDS_CAN_MASK_TYPE, L"The type of CAN reception masks does not fit with the ECU"},
        {IDS_CAN_MASKS_UNKNOWN, L"Unknown CAN mask configuration"},
        {IDS_CAN_MASKS_RECEPTION, L"Masks configuration does not fit with CAN reception frames"},
        {IDS_CAN_RESERVED_OSTRIK,
         L"Some emission frames identifiers are not compatible with Ostrik or Ostrikmin CAN bus "
         L"type.\n"
         L"The 11bits identifiers from 300 to 303 are reserved and must not be used for your own "
         L"frames."},
        {IDS_CAN_RESERVED_EXTENSION,
         L"Some emission frames identifiers are not compatible with Extensions CAN bus types.\n"
         L"The 11bits identifiers from 308 to 30F are reserved and must not be used for your own "
         L"frames."},
        {IDS_CAN_FRAMES_ABOVE_MAXIMUM,
         L"The frame number is greater than the allowed one, you have to cancel some of them"},
        {IDS_CAN_HELP,
         L"Select the type of CAN bus with which the ECU has to communicate.\n"
         L"In general, an automotive OEM CAN is 500 kbits, a data recording CAN is 1 Mbits.\n"
         L"If you want to communicate with a Varune ECU compatible dash-board, select Ostrik or "
         L"Ostrikmin type, or one Extension type.\n"
         L"These types of CAN are 1Mbit, an the ECU will automatically generate the frames to send "
         L"its informations to the dash-board.\n"
         L"You can then add to it your own frames that will function as for a standard 1Mbit CAN.\n"
         L"For Ostrik and Ostrikmin types:\n"
         L"The emission frame identifiers reserved by Ostrik and Ostrikmin CAN range from 300 to "
         L"303, in 11 bits identifiers.\n"
         L"For Extensions types:\n"
         L"The emission frame identifiers reserved by Extensions CAN range from 308 to 30F, in 11 "
         L"bits identifiers."},
        {IDS_CAN_HELP_OPEN_CHOICE,
         L"Select the type of CAN bus with which the ECU has to communicate.\n"
         L"If you don't have any device connected to the auxiliary CAN bus, select 'Not activated'.\n"
         L"If you want to communicate with a Varune ECU compatible dash-board, select 'Ostrik type' "
         L"or 'Ostrikmin type' or one 'Extension type'.\n"
         L"These types of CAN are 1Mbit, an the ECU will automatically generate the frames to send "
         L"its informations to the dash-board.\n"
         L"WARNING:\n"
         L"If you select 'Ostrik' or 'Ostrikmin' or one 'Extension' and if you do not connect any "
         L"other device to the auxiliary CAN bus, you squander machine calculation time, and you "
         L"will get some error messages on the machine state."},
    };
    return strings;
}

CanWording Wording()
{
    return {L"auxiliary CAN", L"CAN bus speed or special emission", L"Auxiliary CAN bus characteristics"};
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle = CanBundle<Strings, Wording, XcanProfile>();
    return &bundle;
}
