#include "CmdInstance.h"

#include "Framework/TableChecks.h"
#include "Framework/ValueRequests.h"
#include "Framework/VariableRequests.h"

namespace
{

constexpr int32_t FIRST_MACHINE_INDEX = 8;
// A map holds at least its nine header words.
constexpr size_t MAP_HEADER_WORDS = 9;

bool Changed(CModuleInstance& inst, const std::string& name)
{
    int32_t changed = 0;
    return GetChangedFlag(inst, name, changed) && changed != 0;
}

} // namespace

void CCmdInstance::RecomputeOrDefer()
{
    if (EditInProgress())
        state |= STATE_RECHECK_PENDING;
    else
        Recompute();
}

void CCmdInstance::ConfigTableChanged(const std::string& name)
{
    if (!(state & STATE_LOADED))
        return;
    const int32_t output = FindOutputByTable(name);
    if (output < 0 || !Changed(*this, name) || !ReadCommandRecord(static_cast<size_t>(output)))
        return;
    RecomputeOrDefer();
}

void CCmdInstance::FlywheelChanged(const std::string&)
{
    if (!(state & STATE_LOADED))
        return;
    ReadFlywheelTable();
    RecomputeOrDefer();
}

void CCmdInstance::InputsTableChanged(const std::string& name)
{
    if (!(state & STATE_LOADED) || name != inputsTableName || !Changed(*this, name) || !ReadInputsTable())
        return;
    ApplyRuleItems();
    if (index >= FIRST_MACHINE_INDEX)
        SendRuleItems();
}

void CCmdInstance::BankValueChanged(const std::string& name)
{
    if (!(state & STATE_LOADED) || name != bankValueName || !Changed(*this, name) || !ReadBankValue())
        return;
    ApplyRuleItems();
    if (index >= FIRST_MACHINE_INDEX)
        SendRuleItems();
}

void CCmdInstance::Connected(const std::string&)
{
    if ((state & STATE_LOADED) && index >= FIRST_MACHINE_INDEX)
        SendRuleItems();
}

// Empty while no output is linked or after the close has emptied the lists.
const std::string& CCmdInstance::LinkedMapName(const MapMirror& mirror) const
{
    static const std::string none;
    if (mirror.output < 0 || static_cast<size_t>(mirror.output) >= secondMapNames.size())
        return none;
    return secondMapNames[static_cast<size_t>(mirror.output)];
}

bool CCmdInstance::ReadMirrorableMap(const std::string& name, std::vector<uint16_t>& map)
{
    return ReadValueArray16(*this, name, map) && map.size() >= MAP_HEADER_WORDS && CheckMapTable(map);
}

// The output's map and the fixed-name map are kept equal whichever of them changes; the
// notification of the module's own write is ignored once.
void CCmdInstance::MirroredMapChanged(MapMirror& mirror, const std::string& name)
{
    if (!(state & STATE_LOADED))
        return;
    if (state & mirror.echoBit)
    {
        state &= ~mirror.echoBit;
        return;
    }
    const std::string linked = LinkedMapName(mirror);
    if (linked.empty())
        return;
    std::vector<uint16_t> map;
    if (name != mirror.mapName)
    {
        if (name == linked && Changed(*this, name) && ReadMirrorableMap(name, map))
            WriteMirror(mirror, mirror.mapName, map);
        return;
    }
    if (Changed(*this, name) && ReadMirrorableMap(name, map) && WriteMirror(mirror, linked, map) &&
        index >= FIRST_MACHINE_INDEX)
        TransmitVariable(*this, linked);
}

void CCmdInstance::CopyMirroredState(MapMirror& mirror, const std::string& name)
{
    if (!(state & STATE_LOADED))
        return;
    const std::string& linked = LinkedMapName(mirror);
    int32_t stateFlag = 0;
    if (!linked.empty() && name == linked && GetStateFlag(*this, name, stateFlag))
        SetStateFlag(*this, mirror.mapName, stateFlag);
}
