#include "LimMapForms.h"

#include "LimControls.h"
#include "LimTable.h"
#include "StringIds.h"

#include <array>

namespace
{

const std::vector<uint16_t> kHeader(kLimDirectory.begin(), kLimDirectory.end());
const ScaleInputForm kBothInputs{IDD_MAP_INPUTS, IDC_MAP_VERTICAL, IDC_MAP_HORIZONTAL, IDS_NO_DATA};

const std::array<TableMapForm, 4> kForms{
    TableMapForm{
        {IDD_MAP_INPUTS, 0, IDC_MAP_HORIZONTAL, IDS_NO_DATA}, kHeader, std::nullopt, 17, IDC_MAP_VERTICAL},
    TableMapForm{kBothInputs, kHeader, 19, 21},
    TableMapForm{kBothInputs, kHeader, 23, 25},
    TableMapForm{kBothInputs, kHeader, 27, 29},
};

} // namespace

const TableMapForm& LimMapForm(size_t map)
{
    return kForms.at(map);
}
