// The gearbox topic.
#include "ConfigurationDialog.h"
#include "ConfigurationFacts.h"
#include "EtaInstance.h"
#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/GearboxTable.h"
#include "Framework/Text/TextLoad.h"

#include <string>

namespace
{

constexpr uint16_t kUpshiftInterventions = GEA_UPSHIFT_IGNITION_CUT | GEA_UPSHIFT_IGNITION_MODIFICATION;

uint32_t UpshiftText(uint16_t switchWord)
{
    switch (switchWord & kUpshiftInterventions)
    {
    case GEA_UPSHIFT_IGNITION_CUT:
        return etam47::IDS_UPSHIFT_CUT;
    case GEA_UPSHIFT_IGNITION_MODIFICATION:
        return etam47::IDS_UPSHIFT_MODIFICATION;
    case kUpshiftInterventions:
        return etam47::IDS_UPSHIFT_CUT_AND_MODIFICATION;
    default:
        return etam47::IDS_UPSHIFT_NONE;
    }
}

} // namespace

void CZorCalEtaDialog::AddGearboxRows()
{
    std::vector<uint16_t> gearbox;
    if (!etam47::GearInputConfigured(instance) || !HasVariable(instance, GEARBOX_TABLE_NAME) ||
        !ReadValueArray16(instance, GEARBOX_TABLE_NAME, gearbox))
        return;
    const std::optional<size_t> gears = GearboxGearCount(gearbox);
    if (!gears)
        return;
    const uint16_t switchWord = gearbox[GEA_SWITCH];
    AddRow(LoadTextW(gearbox[GEA_BLANKING] != 0 ? etam47::IDS_SEQUENTIAL_GEARBOX
                                                : etam47::IDS_ROBOTIZED_GEARBOX),
           std::to_wstring(*gears) + L" " + LoadTextW(etam47::IDS_GEARS) + L" ");
    AddRow(L"",
           LoadTextW(switchWord & GEA_ANALOG_SWITCH ? etam47::IDS_ANALOG_SWITCH : etam47::IDS_ONOFF_SWITCH));
    AddRow(L"", LoadTextW(UpshiftText(switchWord)));
    if (etam47::HasCommandCode(instance, {0x2808}))
        AddRow(L"",
               LoadTextW(switchWord & GEA_DOWNSHIFT_THROTTLE_MODIFICATION ? etam47::IDS_DOWNSHIFT_THROTTLE
                                                                          : etam47::IDS_DOWNSHIFT_NONE));
    AddBlankRow();
}
