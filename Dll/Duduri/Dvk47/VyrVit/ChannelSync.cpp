// The measurement-input table, the mirrored variables, the channel table writes and what goes
// to a newly connected machine.
#include "VitInstance.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/MeasurementInputTable.h"

#include <algorithm>

namespace
{
// The transmission mode of the sends to a newly connected machine.
constexpr int32_t CONNECTION_SEND = 3;

constexpr ChannelObject kMirrors[] = {OBJ_ACM, OBJ_DCM, OBJ_TVD, OBJ_TMD, OBJ_TVF};

// A record in use: a connected input whose word 12 is 0 (the low half of the pair there).
bool InUse(const MeasurementInput& record)
{
    return (ChannelClass(record.channel) & CONNECTED_CLASSES) != 0 &&
           (record.errorActivationId & 0xFFFF) == 0;
}

} // namespace

bool CVitInstance::ReadMeasurementTable()
{
    usedMeasurements.clear();
    if (!ReadValueArray16(*this, measurementName, measurementTable))
        return false;
    if (!MeasurementTableUsable())
        return true;
    const MeasurementInputTable table(measurementTable);
    for (size_t k = 0; k < table.Count(); ++k)
        if (const std::optional<MeasurementInput> record = table.Record(k); record && InUse(*record))
            usedMeasurements.insert(record->measurementId);
    return true;
}

// The table comes from the ECU (class 0x80000000 alone) and holds whole records.
bool CVitInstance::MeasurementTableUsable()
{
    return GetVariableClassStrict(*this, measurementName) == 1 &&
           MeasurementInputTable(measurementTable).HoldsRecords();
}

bool CVitInstance::MeasurementTableChanged(const std::string& name)
{
    (void)name;
    if (!ReadMeasurementTable())
        return false;
    if (connectPending)
        SendUsedChannelVariables();
    ApplyAllChannelUse();
    return true;
}

// A mirrored variable the user changed goes into its word of the channel table; a value the
// table already holds writes nothing.
bool CVitInstance::MirrorChanged(ChannelObject mirror, const std::string& name)
{
    const std::optional<size_t> channel = ChannelOf(mirror, name);
    if (!channel || channels[*channel].state < 0 || !channels[*channel].mirrorsReady)
        return true;
    int32_t value = 0;
    if (!ReadValueInt(*this, name, value))
        return false;
    std::vector<uint16_t>& table = channels[*channel].table;
    const size_t word = MirrorWord(mirror);
    // A table read again since its check may be shorter.
    if (word >= table.size() || table[word] == static_cast<uint16_t>(value))
        return true;
    table[word] = static_cast<uint16_t>(value);
    WriteChannelTable(*channel);
    return true;
}

// The write is not checked again: its change notification is swallowed.
void CVitInstance::WriteChannelTable(size_t channel)
{
    const VitChannel copy = channels[channel];
    channels[channel].echoPending = true;
    if (!WriteValueArray16(*this, copy.Name(OBJ_TABLE), copy.table))
    {
        channels[channel].echoPending = false;
        return;
    }
    TransmitVariable(*this, copy.Name(OBJ_TABLE));
}

void CVitInstance::SendUsedChannelVariables()
{
    const bool allPassed = std::all_of(channels.begin(), channels.end(),
                                       [](const VitChannel& channel) { return channel.state == CHECK_OK; });
    if (!allPassed || !MeasurementTableUsable())
    {
        connectPending = true;
        return;
    }
    const std::vector<VitChannel> copy = channels;
    for (const VitChannel& channel : copy)
    {
        if (usedMeasurements.count(static_cast<uint32_t>(channel.ids[OBJ_INPUT])) == 0)
            continue;
        for (const ChannelObject k : {OBJ_VARIABLE_2, OBJ_VARIABLE_1})
        {
            int32_t syncA = 1;
            int32_t syncB = 1;
            GetSyncFlagA(*this, channel.Name(k), syncA);
            GetSyncFlagB(*this, channel.Name(k), syncB);
            if (syncA == 0 && syncB == 0)
                TransmitVariable(*this, channel.Name(k), CONNECTION_SEND);
        }
    }
    connectPending = false;
}

void CVitInstance::PropagateState(const std::string& name)
{
    const std::optional<size_t> channel = ChannelOf(OBJ_TABLE, name);
    if (!channel)
        return;
    const VitChannel copy = channels[*channel];
    int32_t flag = 0;
    GetStateFlag(*this, name, flag);
    for (const ChannelObject mirror : kMirrors)
        SetStateFlag(*this, copy.Name(mirror), flag);
}
