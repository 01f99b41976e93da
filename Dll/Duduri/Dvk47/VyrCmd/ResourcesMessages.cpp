#include "ResourceTexts.h"
#include "StringIds.h"

#include "Framework/Protocol/CommonTexts.h"

namespace vyrcmd
{

// Messages, report title and lines, description words.
void AddMessageTexts(StringTable& t)
{
    t.insert(
        t.end(),
        {
            {IDS_PROTOCOL_MAJOR_ERROR,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nHomogeneity "
             L"control of "
             L"auxiliary commands configurations aborted.\nContact Orvane"},
            {IDS_PROTOCOL_FORMAT_UNKNOWN,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand table format "
             L"unknown\nAction canceled"},
            {IDS_CORRECT_FIRST,
             L"The configuration has first to be corrected before operating on the map\nAction canceled"},
            {IDS_PROTOCOL_REPORT_TITLE, L"Auxiliary outputs configuration errors"},
            {IDS_NO_REV_COUNTER, L"No rev-counter output is known by the ECU"},

            {IDS_RECORD_FORMAT_UNKNOWN,
             L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\nCommand "
             L"configuration "
             L"not known by the ECU"},
            {IDS_RECORD_STRUCTURE, L"Unknown configuration table structure"},
            {IDS_CODE_NOT_ALLOWED, L"Selected command configuration is not allowed"},
            {IDS_VERTICAL_INPUT_UNKNOWN, L"Map verticale scale input data not known by the ECU"},
            {IDS_HORIZONTAL_INPUT_UNKNOWN, L"Map horizontal scale input data not known by the ECU"},
            {IDS_PID_DERIVATIVE_INPUT_UNKNOWN,
             L"Map horizontal scale input data of PID differential not known by the ECU"},
            {IDS_PID_INTEGRAL_INPUT_UNKNOWN,
             L"Map horizontal scale input data of PID integral not known by the ECU"},
            {IDS_PARAMETER_OUT_OF_LIMITS, L"Parametric value out off limits"},
            {IDS_TWIN_CANNOT_WORK, L"Twin command configuration cannot work"},
            {IDS_MODE_UNKNOWN, L"Piloting mode unknown by the ECU"},
            {IDS_SEVERAL_MODES, L"More than one piloting modes selected together"},
            {IDS_MODE_DOES_NOT_FIT, L"Piloting mode does not fit with selected command"},
            {IDS_PEAK_HOLD_ERROR, L"Peak and Hold tuning parameters error"},

            {IDS_UNIQUE_CODE_TWICE, L"Unique configurations selected more than once"},
            {IDS_FUEL_PRESSURE_1_TWICE, L"More than one bank 1 fuel pressure commands are selected"},
            {IDS_FUEL_PRESSURE_2_TWICE, L"More than one bank 2 fuel pressure commands are selected"},
            {IDS_INTAKE_1_NO_PHASE, L"Bank 1 intake camshaft management without corresponding phase sensor"},
            {IDS_INTAKE_2_NO_PHASE, L"Bank 2 intake camshaft management without corresponding phase sensor"},
            {IDS_EXHAUST_1_NO_PHASE,
             L"Bank 1 exhaust camshaft management without corresponding phase sensor"},
            {IDS_EXHAUST_2_NO_PHASE,
             L"Bank 2 exhaust camshaft management without corresponding phase sensor"},
            {IDS_INTAKE_1_DOUBLE_INCOMPLETE,
             L"The bank 1 intake camshaft double management is not completed"},
            {IDS_INTAKE_2_DOUBLE_INCOMPLETE,
             L"The bank 2 intake camshaft double management is not completed"},
            {IDS_EXHAUST_1_DOUBLE_INCOMPLETE,
             L"The bank 1 exhaust camshaft double management is not completed"},
            {IDS_EXHAUST_2_DOUBLE_INCOMPLETE,
             L"The bank 2 exhaust camshaft double management is not completed"},
            {IDS_INTAKE_INCOMPATIBLE, L"The managements of the two intake camshafts are incompatible"},
            {IDS_EXHAUST_INCOMPATIBLE, L"The managements of the two exhaust camshafts are incompatible"},
            {IDS_TURBO_TYPES_DIFFER,
             L"Two twin turbos must have the same configuration type with or without servo command"},
            {IDS_TURBO_1_TWO_SERVOS, L"The bank 1 turbo is managed by two different servo commands"},
            {IDS_TURBO_1_MIXED,
             L"The bank 1 turbo is managed by both a standard command and a servo command"},
            {IDS_TURBO_2_TWO_SERVOS, L"The bank 2 turbo is managed by two different servo commands"},
            {IDS_TURBO_2_MIXED,
             L"The bank 2 turbo is managed by both a standard command and a servo command"},
            {IDS_TURBO_SEQ_TWO_SERVOS, L"The sequential turbo is managed by two different servo commands"},
            {IDS_TURBO_SEQ_MIXED,
             L"The sequential turbo is managed by both a standard command and a servo command"},
            {IDS_FUEL_PRESSURE_2_WITHOUT_1,
             L"Fuel pressure command configured on bank 2 without being configured on bank 1"},
            {IDS_INTAKE_2_WITHOUT_1,
             L"Intake camshaft command configured on bank 2 without being configured on bank 1"},
            {IDS_EXHAUST_2_WITHOUT_1,
             L"Exhaust camshaft command configured on bank 2 without being configured on bank 1"},
            {IDS_TURBO_2_WITHOUT_1, L"Turbo command configured on bank 2 without being configured on bank 1"},
            {IDS_THROTTLE_2_WITHOUT_1,
             L"Motorized throttle command configured on bank 2 without being configured on bank 1"},
            {IDS_THROTTLE_TYPES_DIFFER,
             L"The motorized throttle commands of the two banks must have the same configuration type "
             L"synchronous or asynchronous"},
            {IDS_FUEL_PRESSURE_TYPES_DIFFER,
             L"The fuel pressure commands of the two banks must have the same configuration type PWM "
             L"or engine "
             L"synchronous"},
            {IDS_FUEL_PRESSURE_1_MIXED,
             L"The bank 1 fuel pressure is managed by both a PWM and an engine synchronous command"},
            {IDS_FUEL_PRESSURE_2_MIXED,
             L"The bank 2 fuel pressure is managed by both a PWM and an engine synchronous command"},

            {IDS_MODE_PUSH_PULL, L"Push-Pull command mode"},
            {IDS_MODE_PEAK_HOLD, L"Peak and Hold command mode"},
            {IDS_MODE_STANDARD, L"Standard command mode"},
            {IDS_INVERTED, L" inverted"},
            {IDS_TO_GROUND, L"to ground"},
            {IDS_NOT_TO_GROUND, L"not to ground"},

        });
}

} // namespace vyrcmd
