#include "CmdInstance.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/TableChecks.h"

namespace
{

// The rule items follow the inputs table and the bank value; only a machine is sent them.
void ReapplyRuleItems(CCmdInstance& inst)
{
    inst.ApplyRuleItems();
    if (inst.IsMachine())
        inst.SendRuleItems();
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
    if (output < 0 || !HasChanged(*this, name) || !ReadCommandRecord(static_cast<size_t>(output)))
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
    if (!(state & STATE_LOADED) || name != inputsTableName || !HasChanged(*this, name) || !ReadInputsTable())
        return;
    ReapplyRuleItems(*this);
}

void CCmdInstance::BankValueChanged(const std::string& name)
{
    if (!(state & STATE_LOADED) || name != bankValueName || !HasChanged(*this, name) || !ReadBankValue())
        return;
    ReapplyRuleItems(*this);
}

void CCmdInstance::Connected(const std::string&)
{
    if ((state & STATE_LOADED) && IsMachine())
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
    return ReadValueArray16(*this, name, map) && CheckMapTable(map);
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
        if (name == linked && HasChanged(*this, name) && ReadMirrorableMap(name, map))
            WriteMirror(mirror, mirror.mapName, map);
        return;
    }
    if (HasChanged(*this, name) && ReadMirrorableMap(name, map) && WriteMirror(mirror, linked, map) &&
        IsMachine())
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
