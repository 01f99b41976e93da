// The engine topic of the machine configuration display.
#include "ConfigurationDialog.h"
#include "StringIds.h"

#include "Framework/Text/TextLoad.h"

#include <string>

namespace
{

constexpr const char* kEngineTable = "TAB_CNFENG";
constexpr size_t kEngineBytes = 68;
constexpr size_t kCylinders = 6;
constexpr size_t kTwoBanks = 7;

} // namespace

void CZorCalEtaDialog::AddEngineRows()
{
    std::vector<uint16_t> engine;
    if (!ReadExactTable(kEngineTable, kEngineBytes, engine))
        return;
    AddRow(LoadTextW(etam47::IDS_CYLINDERS), std::to_wstring(engine[kCylinders]));
    AddRow(LoadTextW(engine[kTwoBanks] != 0 ? etam47::IDS_TWO_BANKS : etam47::IDS_ONE_BANK));
    AddBlankRow();
}
