#include "Framework/Can/CanTexts.h"

void AddCanTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings, const std::wstring& bus)
{
    strings.insert(
        strings.end(),
        {
            {IDS_CAN_FRAME, L"Frame"},
            {IDS_CAN_VARIABLE, L"Var"},
            {IDS_CAN_FRAME_COUNT, L"Number of frames (maxi allowed :"},
            {IDS_CAN_NOT_ACTIVATED, L"Not activated"},
            {IDS_CAN_125K, L"125 kbits"},
            {IDS_CAN_250K, L"250 kbits"},
            {IDS_CAN_500K, L"500 kbits"},
            {IDS_CAN_1M, L"1 Mbit"},
            {IDS_CAN_OSTRIK, L"Ostrik type"},
            {IDS_CAN_EMISSION_PERIOD, L"Emission period in milliseconds (from 10 to 60000)"},
            {IDS_CAN_RECEPTION_PERIOD, L"Period before error in milliseconds (from 10 to 60000)"},
            {IDS_CAN_CONSTANT_VALUE, L"Constant value to emit"},
            {IDS_CAN_RECEPTION_VALUE, L"Reception init or error value"},
            {IDS_CAN_PERIOD, L"Transmision period not correct"},
            {IDS_CAN_IDENTIFIER, L"Frame identifier not correct"},
            {IDS_CAN_NO_VARIABLE, L"Frame variable not existing"},
            {IDS_CAN_NO_KIND, L"Value type to emit not existing"},
            {IDS_CAN_TOO_MANY_FRAMES, L"Too much frames in the configuration"},
            {IDS_CAN_POSITION, L"Impossible to position a variable on frame bytes"},
            {IDS_CAN_NO_DATA, L"NO DATA"},
            {IDS_CAN_FIXED_VALUE, L"FIXED VALUE"},
            {IDS_CAN_NOT_USED, L"NOT USED"},
            {IDS_CAN_UNKNOWN_ERROR, L"Unknown error"},
            {IDS_CAN_SHORT_ID, L"Frame identifier has to be between 007 and 7FF in hexadecimal value."},
            {IDS_CAN_LONG_ID, L"Frame identifier has to be between 007 and 1FFFFFFF in hexadecimal value."},
            {IDS_CAN_SAME_BYTE, L"Many Variables write in the same frame byte.\n"
                                L"Please verify the Variables positions on the bytes of this frame."},
            {IDS_CAN_NO_BYTE, L"A Variable on this frame is not positioned on any byte.\n"
                              L"Please verify the Variables positions on the bytes of this frame."},
            {IDS_CAN_VALUE_RANGE, L"Fixed value must be 65535 at maximum."},
            {IDS_CAN_EMISSION_PERIOD_RANGE,
             L"The period between frame emissions must be from 10 to 60000 milliseconds."},
            {IDS_CAN_RECEPTION_PERIOD_RANGE,
             L"The periods for frame reception error control must be from 10 to 60000 milliseconds, or 0 "
             L"to inactivate the error control."},
            {IDS_CAN_HELP + 1,
             L"Select the total frame number (emission and reception) that you want to use to "
             L"communicate on the CAN bus.\n"
             L"Then, for each frame, give its identifier and its communication direction before defining "
             L"the Variables of the frame.\n"
             L"You can also add or suppress frames during the configuration."},
            {IDS_CAN_HELP + 2,
             L"Select the frame that you want to configurate, or suppress or insert frames with the "
             L"context menu you get with a right click on a frame tab."},
            {IDS_CAN_HELP + 3,
             std::wstring(
                 L"The identifier is the digital name of the frame : unless special case, two frames should "
                 L"not have the same identifier.\n"
                 L"This identifier must be directly given in hexadecimal with 11 bits (between 007 and 7FF) "
                 L"or 29 bits if allowed by the ECU (between 007 and 1FFFFFFF).\n"
                 L"The " +
                 bus +
                 L" bus works on 2.0B standard.\n"
                 L"LONG and SHORT IDENTIFIERS:\n"
                 L"If the ECU allows to use 29 and 11 bit identifiers, you get a box to check just below the "
                 L"identifier number to select if the frame identifier is 29 (long) or 11 (short) bits. The "
                 L"long identifiers can be a small number (from 007 to 7FF), as a short identifier, but will "
                 L"be transmitted with all the previous bits set to 0. So for example, long identifier 112 "
                 L"will be transmitted as 000000112, and is therefore different from short identifier 112 "
                 L"that will be transmitted as 112 : the two frames are not considered as the sames by the "
                 L"CAN bus.\n"
                 L"If the '29 bits Identifier' box does not appear, it means that the ECu does not allow the "
                 L"long identifiers and all the identifiers must be 11 bits ones.")},
            {IDS_CAN_HELP + 4, L"Select the communication direction before defining the frame Variables.\n"
                               L"Otherwise, selected Variables will be wiped on direction changing."},
            {IDS_CAN_HELP + 5,
             L"Select the time gap between the frame emissions, from 10 milliseconds (100 Hz) to 60000 "
             L"milliseconds (once every minute).\n"
             L"For slow data, like engine temperature, a 1 Hz frequency can be enouth.\n"
             L"For fast data, like throttle position angle or engine RPM, it is better to select 100 "
             L"Hz.\n"
             L"This implies that the data type is homogenous in each frame: if its possible, do not mix "
             L"fast and slow data in a same frame."},
            {IDS_CAN_HELP + 6,
             L"Select the maximum time gap between the frame receptions, from 10 milliseconds (100 Hz) "
             L"to 60000 milliseconds (once every minute).\n"
             L"If the interval of time between the receptions of this frame is longer than the selected "
             L"gap, the frame Variables will be declared in error and they will be replaced by their "
             L"error values.\n"
             L"If you want to disable this error control, set this gap value to NULL."},
            {IDS_CAN_HELP + 7,
             L"After having supplied the frame identifier and the frame direction, select the total "
             L"number of Variables in the frame, from 1 to 4 for standard frames, and 1 to 8 for special "
             L"frames.\n"
             L"You can also add or suppress Variables during the configuration."},
            {IDS_CAN_HELP + 8,
             L"Select the Variable that you want to configurate, or suppress or insert Variables with "
             L"the context menu you get with a right click on a Variable tab."},
            {IDS_CAN_HELP + 9,
             std::wstring(
                 L"Select the Variable type.\n"
                 L"Emission:\n"
                 L"The Variable can be one ECU mesurements or calculation results, or a fixed value.\n"
                 L"Reception:\n"
                 L"The Variable can be one of the " +
                 bus +
                 L" bus specific Variables that then will be "
                 L"used in an advanced calculation function, or will be unused if you select 'NO DATA'.")},
            {IDS_CAN_HELP + 10,
             L"Emission:\n"
             L"Fixed value to emit when no variable has been choosen at this position.\n"
             L"Reception:\n"
             L"Initialisation value before the first reception or error receive value when the frame is "
             L"not received in the reception period maximum time."},
            {IDS_CAN_HELP + 11,
             std::wstring(
                 L"CAN frames are at low level made up to 8 data bytes.\n"
                 L"STANDARD FRAMES:\n"
                 L"The standard values used by " +
                 bus +
                 L" are 16 bits words, each one made with two bytes "
                 L"(2x8bits),\n"
                 L"LSB being the least significant and first byte, and MSB the most significant and second "
                 L"byte (this mode is named little Indian).\n"
                 L"In standard frames, which is the most frequent case, the 8 bytes of the frame, grouped "
                 L"two by two, are constituting the four 16 bits data words:\n"
                 L"Data 1 is made with the frame bytes 1 and 2.\n"
                 L"Data 2 is made with the frame bytes 3 and 4.\n"
                 L"Data 3 is made with the frame bytes 5 and 6.\n"
                 L"Data 4 is made with the frame bytes 7 and 8.\n"
                 L"If your frame has to be a standard one, you do not have to take care of Variables "
                 L"positioning in the frames bytes. Pelmora automatically manages this positionning.\n"
                 L"SPECIAL FRAMES:\n"
                 L"If the frame data are not set on word boundaries or if the bytes order is inverted in the "
                 L"words (MSB first byte and LSB second), for exemple:\n"
                 L"Data 2 is made with the frame bytes 4 and 5 instead of 3 and 4\n"
                 L"or made with frame bytes 4 and 3 instead of 3 and 4 (this mode is named big Indian)\n"
                 L"which sometimes happends in the OEM CAN buses,\n"
                 L"you then have to position by yourself which bytes the variables are made from (see "
                 L"documentation).")},
            {IDS_CAN_HELP_CLOSED_CHOICE,
             L"The already selected CAN bus configuration can not be modified because your acces rights "
             L"are too low.\n"
             L"Contact the motorist that have made the tuning to get the needed modifications."},
            {IDS_CAN_INSERT_FRAME_BEHIND, L"Insert frame behind"},
            {IDS_CAN_INSERT_FRAME_BEFORE, L"Insert frame before"},
            {IDS_CAN_SUPPRESS_FRAME, L"Suppress frame"},
            {IDS_CAN_INSERT_DATA_BEHIND, L"Insert data behind"},
            {IDS_CAN_INSERT_DATA_BEFORE, L"Insert data before"},
            {IDS_CAN_SUPPRESS_DATA, L"Suppress data"},
        });
}
