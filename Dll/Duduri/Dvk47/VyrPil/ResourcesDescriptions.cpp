#include "ResourceTexts.h"
#include "StringIds.h"

namespace vyrpil
{

// The calculation type names and the lines of the module description texts.
void AddDescriptionTexts(StringTable& t)
{
    t.insert(t.end(),
             {
                 {IDS_CONFIGURATION_ERROR, L"Error or unknown configuration"},
                 {IDS_TYPE_COORDINATE, L"Coordinate calculation"},
                 {IDS_TYPE_AVERAGE, L"Average calculation"},
                 {IDS_TYPE_DIFFERENTIAL, L"Differential calculation"},
                 {IDS_TYPE_INTEGRAL, L"Integral calculation"},
                 {IDS_TYPE_TEMPORAL, L"Temporal calculation"},
                 {IDS_TYPE_SIGNED_DIVISION, L"Signed division with selection of exponent 10 calculation"},
                 {IDS_TYPE_MASK_ANY_SET, L"Mask for bit set"},
                 {IDS_TYPE_MASK_ANY_RESET, L"Mask for bit reset"},
                 {IDS_TYPE_MASK_ALL_SET, L"Mask for all bits set"},
                 {IDS_TYPE_MASK_ALL_RESET, L"Mask for all bits reset"},
                 {IDS_NOT_ACTIVATED, L"Calculation not activated"},
                 {IDS_UNSIGNED_TRANSFORMATION, L"Unsign transformation"},
                 {IDS_HEXADECIMAL_TRANSFORMATION, L"Hexadecimal transformation"},
                 {IDS_REPLACEMENT_VALUE, L"Replacement value on %1 measurement error"},
                 {IDS_VALUE_MEMORISED, L"Value memorized at ECU switch off"},
                 {IDS_VALUE_REINITIALISED, L"Value reinitialized at ECU switch on"},
                 {IDS_VALUE_FORCED, L"Value forced at ECU switch on"},
                 {IDS_VALUE_FROM_MAP, L"Value initialized on pilot map calculation"},
                 {IDS_VALUE_OFF, L"Value automatically initialized (OFF)"},
                 {IDS_VALUE_ZERO, L"Value automatically initialized (+0)"},
                 {IDS_VALUE_FROM_INPUTS, L"Value initialized by calculation on map input variables"},
             });
}

} // namespace vyrpil
