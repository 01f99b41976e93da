#include "ResourceTexts.h"

namespace vyrcmd
{

// Messages, report title and lines, description words.
void AddMessageTexts(StringTable& t)
{
    t.insert(
        t.end(),
        {
            {17014, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nHomogeneity "
                    L"control of "
                    L"auxiliary commands configurations aborted.\nContact Orvane"},
            {17015,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand table format "
             L"unknown\nAction canceled"},
            {17017,
             L"The configuration has first to be corrected before operating on the map\nAction canceled"},
            {17300, L"Auxiliary outputs configuration errors"},
            {17503, L"No rev-counter output is known by the ECU"},

            {18000, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand "
                    L"configuration "
                    L"not known by the ECU"},
            {18001, L"Unknown configuration table structure"},
            {18002, L"Selected command configuration is not allowed"},
            {18003, L"Map verticale scale input data not known by the ECU"},
            {18004, L"Map horizontal scale input data not known by the ECU"},
            {18005, L"Map horizontal scale input data of PID differential not known by the ECU"},
            {18006, L"Map horizontal scale input data of PID integral not known by the ECU"},
            {18007, L"Parametric value out off limits"},
            {18008, L"Twin command configuration cannot work"},
            {18010, L"Piloting mode unknown by the ECU"},
            {18011, L"More than one piloting modes selected together"},
            {18012, L"Piloting mode does not fit with selected command"},
            {18013, L"Peak and Hold tuning parameters error"},

            {18030, L"Unique configurations selected more than once"},
            {18031, L"More than one bank 1 fuel pressure commands are selected"},
            {18032, L"More than one bank 2 fuel pressure commands are selected"},
            {18033, L"Bank 1 intake camshaft management without corresponding phase sensor"},
            {18034, L"Bank 2 intake camshaft management without corresponding phase sensor"},
            {18035, L"Bank 1 exhaust camshaft management without corresponding phase sensor"},
            {18036, L"Bank 2 exhaust camshaft management without corresponding phase sensor"},
            {18037, L"The bank 1 intake camshaft double management is not completed"},
            {18038, L"The bank 2 intake camshaft double management is not completed"},
            {18039, L"The bank 1 exhaust camshaft double management is not completed"},
            {18040, L"The bank 2 exhaust camshaft double management is not completed"},
            {18041, L"The managements of the two intake camshafts are incompatible"},
            {18042, L"The managements of the two exhaust camshafts are incompatible"},
            {18043, L"Two twin turbos must have the same configuration type with or without servo command"},
            {18044, L"The bank 1 turbo is managed by two different servo commands"},
            {18045, L"The bank 1 turbo is managed by both a standard command and a servo command"},
            {18046, L"The bank 2 turbo is managed by two different servo commands"},
            {18047, L"The bank 2 turbo is managed by both a standard command and a servo command"},
            {18048, L"The sequential turbo is managed by two different servo commands"},
            {18049, L"The sequential turbo is managed by both a standard command and a servo command"},
            {18050, L"Fuel pressure command configured on bank 2 without being configured on bank 1"},
            {18051, L"Intake camshaft command configured on bank 2 without being configured on bank 1"},
            {18052, L"Exhaust camshaft command configured on bank 2 without being configured on bank 1"},
            {18053, L"Turbo command configured on bank 2 without being configured on bank 1"},
            {18054, L"Motorized throttle command configured on bank 2 without being configured on bank 1"},
            {18055, L"The motorized throttle commands of the two banks must have the same configuration type "
                    L"synchronous or asynchronous"},
            {18056, L"The fuel pressure commands of the two banks must have the same configuration type PWM "
                    L"or engine "
                    L"synchronous"},
            {18057, L"The bank 1 fuel pressure is managed by both a PWM and an engine synchronous command"},
            {18058, L"The bank 2 fuel pressure is managed by both a PWM and an engine synchronous command"},

            {18250, L"Push-Pull command mode"},
            {18251, L"Peak and Hold command mode"},
            {18252, L"Standard command mode"},
            {18253, L" inverted"},
            {18254, L"to ground"},
            {18255, L"not to ground"},

        });
}

} // namespace vyrcmd
