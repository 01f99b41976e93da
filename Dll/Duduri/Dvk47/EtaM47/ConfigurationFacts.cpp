#include "ConfigurationFacts.h"

#include "EtaInstance.h"

#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/CommandConfigTable.h"
#include "Framework/Tables/MeasurementInputTable.h"

#include <algorithm>
#include <array>
#include <vector>

namespace etam47
{
namespace
{

// The class of a measurement input set to no channel.
constexpr uint32_t UNSET_CLASS = 0x8000;

struct CommandBit
{
    uint32_t bit;
    std::initializer_list<uint16_t> codes;
};

struct MeasurementBit
{
    uint32_t bit;
    const char* name;
};

const std::array<CommandBit, 6> kTurboCommands{{
    {0x001, {0x2007, 0x2015, 0x2810}},
    {0x002, {0x2008, 0x2016, 0x2811}},
    {0x004, {0x2009, 0x2017, 0x2812}},
    {0x100, {0x2015, 0x2810}},
    {0x200, {0x2016, 0x2811}},
    {0x400, {0x2017, 0x2812}},
}};

constexpr std::array<MeasurementBit, 3> kTurboSpeeds{{
    {0x010, "TURBO_RPMMES_0"},
    {0x020, "TURBO_RPMMES_1"},
    {0x040, "TURBO_RPMMES_2"},
}};

// The name of a record's variable; empty when no object has its identifier.
std::string VariableName(CEtaInstance& inst, const MeasurementInput& record)
{
    std::string name;
    GetVariableNameById(inst, static_cast<int32_t>(record.measurementId), name);
    return name;
}

} // namespace

bool HasCommandCode(const CEtaInstance& inst, std::initializer_list<uint16_t> codes)
{
    const CommandConfigTable table(inst.commandTable);
    return table.HoldsRecords() && table.HasCode(codes);
}

std::optional<MeasurementInput> FindMeasurement(CEtaInstance& inst, const std::string& name)
{
    const MeasurementInputTable table(inst.sensorTable);
    if (!table.HoldsRecords())
        return std::nullopt;
    for (size_t k = 0; k < table.Count(); ++k)
    {
        const std::optional<MeasurementInput> record = table.Record(k);
        if (record && VariableName(inst, *record) == name)
            return record;
    }
    return std::nullopt;
}

bool MeasurementConnected(CEtaInstance& inst, std::initializer_list<const char*> names)
{
    const MeasurementInputTable table(inst.sensorTable);
    if (!table.HoldsRecords())
        return false;
    for (size_t k = 0; k < table.Count(); ++k)
    {
        const std::optional<MeasurementInput> record = table.Record(k);
        if (!record || (ChannelClass(record->channel) & CONNECTED_CLASSES) == 0)
            continue;
        const std::string name = VariableName(inst, *record);
        if (std::find(names.begin(), names.end(), name) != names.end())
            return true;
    }
    return false;
}

uint32_t TurboConfiguration(CEtaInstance& inst)
{
    uint32_t bits = 0;
    for (const CommandBit& command : kTurboCommands)
        bits |= HasCommandCode(inst, command.codes) ? command.bit : 0;
    for (const MeasurementBit& speed : kTurboSpeeds)
        bits |= MeasurementConnected(inst, {speed.name}) ? speed.bit : 0;
    return bits;
}

bool GearInputConfigured(CEtaInstance& inst)
{
    const std::optional<MeasurementInput> gear = FindMeasurement(inst, "GEAR_POS_0");
    return gear && (ChannelClass(gear->channel) & UNSET_CLASS) == 0;
}

} // namespace etam47
