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
    TableMapForm{{IDD_MAP_INPUTS, 0, IDC_MAP_HORIZONTAL, IDS_NO_DATA},
                 kHeader,
                 std::nullopt,
                 LimPairWord(0),
                 IDC_MAP_VERTICAL},
    TableMapForm{kBothInputs, kHeader, LimPairWord(1), LimPairWord(2)},
    TableMapForm{kBothInputs, kHeader, LimPairWord(3), LimPairWord(4)},
    TableMapForm{kBothInputs, kHeader, LimPairWord(5), LimPairWord(6)},
};

} // namespace

const TableMapForm& LimMapForm(size_t map)
{
    return kForms.at(map);
}
