// The fuel pressure and camshaft topic.
#include "ConfigurationDialog.h"
#include "ConfigurationFacts.h"
#include "EtaInstance.h"
#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include <array>
#include <initializer_list>
#include <string>

namespace
{

constexpr const char* kPressureReference = "REFER_PMFUEL_0";
constexpr const char* kTemperatureReference = "REFER_TMFUEL_0";

struct CamshaftCommand
{
    std::initializer_list<uint16_t> codes;
    uint32_t textId;
};

const std::array<CamshaftCommand, 4> kCamshaftCommands{{
    {{0x2002, 0x200D, 0x2803}, 18100},
    {{0x2003, 0x200E, 0x2804}, 18101},
    {{0x2004, 0x200F, 0x2805}, 18102},
    {{0x2005, 0x2010, 0x2806}, 18103},
}};

std::wstring PressureText(const std::wstring& reference)
{
    return LoadTextW(etam47::IDS_PRESSURE_REFERENCE) + L" " + reference + L" " + LoadTextW(etam47::IDS_BARS);
}

std::wstring TemperatureText(const std::wstring& reference)
{
    return LoadTextW(etam47::IDS_TEMPERATURE_REFERENCE) + L" " + reference + L" " +
           LoadTextW(etam47::IDS_DEGREES_CELSIUS);
}

bool ReadsNonZero(CModuleInstance& inst, const std::string& name)
{
    int32_t value = 0;
    return HasVariable(inst, name) && ReadValueInt(inst, name, value) && value != 0;
}

} // namespace

void CZorCalEtaDialog::AddFuelRows()
{
    const int before = rowCount;
    std::wstring reference;
    if (etam47::HasCommandCode(instance, {0x2006, 0x2018, 0x2802, 0x4001, 0x4002}))
    {
        if (HasVariable(instance, kPressureReference) && ReferenceText(kPressureReference, reference))
            AddRow(LoadTextW(etam47::IDS_FUEL_PRESSURE_MANAGEMENT), PressureText(reference));
        else
            AddRow(LoadTextW(etam47::IDS_FUEL_PRESSURE_MANAGEMENT));
        if (HasVariable(instance, kTemperatureReference) && ReferenceText(kTemperatureReference, reference))
            AddRow(L"", TemperatureText(reference));
    }
    else if (etam47::MeasurementConnected(instance,
                                          {"PRS_HFUEL_0", "PRS_LFUEL_0", "PRS_HFUEL_1", "PRS_LFUEL_1"}) &&
             ReadsNonZero(instance, kPressureReference))
    {
        reference.clear();
        ReferenceText(kPressureReference, reference);
        AddRow(LoadTextW(etam47::IDS_FUEL_PRESSURE_FOLLOWING), PressureText(reference));
        if (etam47::MeasurementConnected(instance, {"TEMP_FUEL_0", "TEMP_FUEL_1"}) &&
            ReadsNonZero(instance, kTemperatureReference))
        {
            reference.clear();
            ReferenceText(kTemperatureReference, reference);
            AddRow(L"", TemperatureText(reference));
        }
    }
    for (const CamshaftCommand& camshaft : kCamshaftCommands)
        if (etam47::HasCommandCode(instance, camshaft.codes))
            AddRow(LoadTextW(camshaft.textId));
    if (rowCount != before)
        AddBlankRow();
}
