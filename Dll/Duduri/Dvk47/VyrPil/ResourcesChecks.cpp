#include "ResourceTexts.h"
#include "StringIds.h"

namespace vyrpil
{

// The faults of the module records, the type counts and the calculation order.
void AddCheckTexts(StringTable& t)
{
    const std::wstring maskWithoutInput =
        L"Pilot module mask configuration without input variable for calculation";
    t.insert(
        t.end(),
        {
            {IDS_RECORD_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n"
                                 L"Pilot module configuration not known by the ECU"},
            {IDS_MANY_TYPES, L"Many pilot configurations selected together"},
            {IDS_INIT_WITHOUT_TYPE,
             L"No configuration selected but the value is initialised or is memorized at ECU switch off"},
            {IDS_VERTICAL_UNKNOWN, L"Pilot module map verticale scale input data not known by the ECU"},
            {IDS_HORIZONTAL_UNKNOWN, L"Pilot module map horizontal scale input data not known by the ECU"},
            {IDS_AVERAGE_WITHOUT_GOAL,
             L"Pilot module average configuration without goal variable to average"},
            {IDS_VERTICAL_WITHOUT_TYPE,
             L"Pilot module map verticale scale selected with no configuration selected"},
            {IDS_HORIZONTAL_WITHOUT_TYPE,
             L"Pilot module map horizontale scale selected with no configuration selected"},
            {IDS_DIFFERENTIAL_WITHOUT_GOAL,
             L"Pilot module differential configuration without goal variable for calculation"},
            {IDS_MASK_ANY_SET_WITHOUT_INPUT, maskWithoutInput},
            {IDS_MASK_ANY_RESET_WITHOUT_INPUT, maskWithoutInput},
            {IDS_MASK_ALL_SET_WITHOUT_INPUT, maskWithoutInput},
            {IDS_MASK_ALL_RESET_WITHOUT_INPUT, maskWithoutInput},
            {IDS_TOO_MANY_BEFORE, L"There are too many modules configured on the type \""},
            {IDS_TOO_MANY_COUNT, L"\" ("},
            {IDS_TOO_MANY_AFTER, L"). The ECU cannot accept more than"},
            {IDS_UNKNOWN_STRUCTURE, L"Unknown configuration table structure"},
            {IDS_UNKNOWN_TYPE, L"Unknown configuration type"},
            {IDS_MEMORISATION_VALUE, L"Incorrect value of memorization and/or initialization"},
            {IDS_ORDER_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n"
                                L"Pilot modules calculation order not known by the ECU"},
            {IDS_ORDER_OUT_OF_LIMITS, L"Incorrect modules calculation order : some ordinals are out of "
                                      L"limits, you must verify it."},
            {IDS_ORDER_USED_TWICE, L"Incorrect modules calculation order : some ordinals are used more than "
                                   L"once, you must verify it."},
        });
}

} // namespace vyrpil
