// The topics read from the flywheel and phase table: the wheel and the phases, and the RPM and
// phase sensors.
#include "ConfigurationDialog.h"
#include "EtaInstance.h"
#include "StringIds.h"

#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/EngineTables.h"
#include "Framework/Tables/SensorTables.h"
#include "Framework/Text/TextLoad.h"

#include <array>
#include <string>

namespace
{

constexpr const char* kAdvanceVariable = "AVANCE_RPMH_0";
constexpr const wchar_t* kDegrees = L" \u00B0";
constexpr uint16_t kLastMarkType = 5;

// The camshaft a phase slot watches, by its two-bit code.
constexpr std::array<uint32_t, 4> kCamshaftNames{17224, 17226, 17225, 17227};

// "60-2 teeth", "36-1-1 teeth", "4+1 teeth", "24 teeth all the same".
std::wstring FlywheelText(uint16_t word)
{
    const int positions = word >> 8;
    const int teeth = word & 0x3F;
    const int places = ((word >> 6) & 3) + 1;
    const int departure = (teeth - positions) / places;
    std::wstring text = std::to_wstring(positions);
    for (int place = 0; departure != 0 && place < places; ++place)
        text += (departure < 0 ? L"-" : L"+") + std::to_wstring(departure < 0 ? -departure : departure);
    return text + L" " + LoadTextW(departure != 0 ? etam47::IDS_TEETH : etam47::IDS_TEETH_ALL_SAME);
}

std::wstring CamshaftName(uint16_t phases, int slot)
{
    return LoadTextW(kCamshaftNames[(phases >> (8 + 2 * slot)) & 3]);
}

// "3 camshaft teeth" for the low byte of a phase input word.
std::wstring CamshaftTeeth(uint16_t input)
{
    const unsigned teeth = input & 0xFF;
    return std::to_wstring(teeth) + L" " +
           LoadTextW(teeth > 1 ? etam47::IDS_CAMSHAFT_TEETH : etam47::IDS_CAMSHAFT_TOOTH);
}

} // namespace

void CZorCalEtaDialog::AddFlywheelRows()
{
    std::vector<uint16_t> flywheel;
    if (!ReadExactTable(FLYWHEEL_NAME, FLYWHEEL_BYTES, flywheel))
        return;
    AddRow(LoadTextW(etam47::IDS_FLYWHEEL_TYPE), FlywheelText(flywheel[FLY_TEETH]));
    AddPhaseRows(flywheel);
    std::wstring advance;
    if (HasVariable(instance, kAdvanceVariable) && ReferenceText(kAdvanceVariable, advance))
        AddRow(LoadTextW(etam47::IDS_TDC_ADVANCE), advance + kDegrees);
    AddRow(LoadTextW(etam47::IDS_SYNC_LOST_RPM), std::to_wstring(flywheel[FLY_SYNC_LOST_RPM]));
    AddBlankRow();
}

void CZorCalEtaDialog::AddPhaseRows(const std::vector<uint16_t>& flywheel)
{
    const uint16_t phases = flywheel[FLY_PHASES];
    const uint16_t mark = phases & 0xFF;
    const uint16_t main = flywheel[FLY_FIRST_PHASE_INPUT];
    if (mark == 0 || main == 0)
    {
        AddRow(LoadTextW(etam47::IDS_NO_PHASE));
        return;
    }
    const std::wstring label = LoadTextW(etam47::IDS_MAIN_PHASE_ON) + L" " + CamshaftName(phases, 0);
    if (mark <= kLastMarkType)
        AddRow(label, LoadTextW(etam47::IDS_FIRST_MARK_TYPE + mark - 1) + L", " + CamshaftTeeth(main));
    else
        AddRow(label, LoadTextW(etam47::IDS_UNKNOWN_MARK));
    for (int slot = 1; slot < static_cast<int>(FLY_PHASE_INPUTS); ++slot)
    {
        const uint16_t input = flywheel[FLY_FIRST_PHASE_INPUT + static_cast<size_t>(slot)];
        if (input == 0)
            continue;
        AddRow(LoadTextW(etam47::IDS_FIRST_AUXILIARY_PHASE_ON + static_cast<uint32_t>(slot) - 1) + L" " +
                   CamshaftName(phases, slot),
               CamshaftTeeth(input));
    }
}

void CZorCalEtaDialog::AddSensorRows()
{
    bool added = AddSensorRow(RPM_SENSOR_TABLE);
    std::vector<uint16_t> flywheel;
    if (ReadExactTable(FLYWHEEL_NAME, FLYWHEEL_BYTES, flywheel))
    {
        for (size_t slot = 0; slot < FLY_PHASE_INPUTS; ++slot)
            if (flywheel[FLY_FIRST_PHASE_INPUT + slot] != 0)
                added = AddSensorRow(PHASE_SENSOR_TABLES[slot]) || added;
    }
    if (added)
        AddBlankRow();
}

bool CZorCalEtaDialog::AddSensorRow(const std::string& table)
{
    std::vector<uint16_t> sensor;
    if (!ReadExactTable(table, SENSOR_TABLE_BYTES, sensor, true))
        return false;
    const bool inductive = sensor[SENSOR_CONFIGURATION] & SENSOR_CFG_INDUCTIVE;
    AddRow(Title(table), LoadTextW(inductive ? etam47::IDS_INDUCTIVE : etam47::IDS_HALL_EFFECT));
    return true;
}
