#include "GeaMapDialog.h"

#include "GeaControls.h"
#include "StringIds.h"

#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/GearboxTable.h"

#include <array>

namespace
{

const ScaleInputForm kForm{IDD_MAP_INPUTS, IDC_MAP_VERTICAL, IDC_MAP_HORIZONTAL, IDS_NO_DATA};

const std::array<TableMapForm, GEA_MAP_COUNT> kForms{
    TableMapForm{kForm, {}, GEA_UPSHIFT_TIME_VERTICAL, std::nullopt, IDC_MAP_HORIZONTAL},
    TableMapForm{kForm, {}, GEA_DOWNSHIFT_TIME_VERTICAL, std::nullopt, IDC_MAP_HORIZONTAL},
    TableMapForm{kForm, {}, GEA_ADVANCE_MOD_VERTICAL, GEA_ADVANCE_MOD_HORIZONTAL},
    TableMapForm{kForm, {}, GEA_ADVANCE_SLOPE_VERTICAL, GEA_ADVANCE_SLOPE_HORIZONTAL},
    TableMapForm{kForm, {}, GEA_THROTTLE_MOD_VERTICAL, GEA_THROTTLE_MOD_HORIZONTAL},
};

bool ReadOnGearInput(size_t map)
{
    return map == MAP_UPSHIFT_TIME || map == MAP_DOWNSHIFT_TIME;
}

} // namespace

CZorCalMapDialog::CZorCalMapDialog(plat::Window* parent, CGeaInstance& instance, std::wstring caption,
                                   size_t map, const std::vector<uint16_t>& table)
    : CZorTableMapDialog(parent, instance, std::move(caption), kForms.at(map), table)
{
    if (!ReadOnGearInput(map))
        return;
    int32_t gearInput = -1;
    if (GetVariableId(instance, instance.gearInputName, gearInput))
        SetCurrentInput(horizontal_, static_cast<uint32_t>(gearInput));
}
