#include "CmdInstance.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/TableChecks.h"

namespace
{

bool AnyObject(const std::string&)
{
    return true;
}

} // namespace

// The change notifications, as rows on the framework's change protocol: a command record is read
// again and checked; the flywheel is read whatever its changed flag says; the inputs table and
// the bank value bear on the rule items only; the mirrored maps and their state flags are copied
// to their twin map.
void CCmdInstance::WatchObjects()
{
    Watch({WATCH_CONFIG_TABLE, [this](const std::string& name) { return FindOutputByTable(name) >= 0; },
           [this](const std::string& name)
           { return ReadCommandRecord(static_cast<size_t>(FindOutputByTable(name))); }});
    Watch({WATCH_FLYWHEEL, AnyObject,
           [this](const std::string&)
           {
               ReadFlywheelTable();
               return true;
           },
           0, false});
    Watch({WATCH_INPUTS_TABLE, [this](const std::string& name) { return name == inputsTableName; },
           [this](const std::string&)
           {
               if (!ReadInputsTable())
                   return false;
               ReapplyRuleItems();
               return true;
           },
           0, true, false});
    Watch({WATCH_BANK_VALUE, [this](const std::string& name) { return name == bankValueName; },
           [this](const std::string&)
           {
               if (!ReadBankValue())
                   return false;
               ReapplyRuleItems();
               return true;
           },
           0, true, false});
    for (MapMirror* mirror : {&mpc, &mpd})
    {
        const bool isMpc = mirror == &mpc;
        Watch({isMpc ? WATCH_MPC_MAP : WATCH_MPD_MAP,
               [this, mirror](const std::string& name) { return WatchesMirror(*mirror, name); },
               [this, mirror](const std::string& name) { return CopyMirroredMap(*mirror, name); },
               mirror->echoBit, true, false});
        Watch({isMpc ? WATCH_MPC_STATE : WATCH_MPD_STATE,
               [this, mirror](const std::string& name)
               { return name == LinkedMapName(*mirror) && !name.empty(); },
               [this, mirror](const std::string& name) { return CopyMirroredState(*mirror, name); }, 0, false,
               false});
    }
}

// The rule items follow the inputs table and the bank value; only a machine is sent them.
void CCmdInstance::ReapplyRuleItems()
{
    ApplyRuleItems();
    if (IsMachine())
        SendRuleItems();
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
    const vyrcmd::Output* o = mirror.output < 0 ? nullptr : OutputAt(static_cast<size_t>(mirror.output));
    return o ? o->secondMap.name : none;
}

bool CCmdInstance::ReadMirrorableMap(const std::string& name, std::vector<uint16_t>& map)
{
    return ReadValueArray16(*this, name, map) && CheckMapTable(map);
}

// A mirror follows its fixed-name map and the output's map it is linked to.
bool CCmdInstance::WatchesMirror(const MapMirror& mirror, const std::string& name) const
{
    const std::string& linked = LinkedMapName(mirror);
    return !linked.empty() && (name == mirror.mapName || name == linked);
}

// The output's map and the fixed-name map are kept equal whichever of them changes; a change of
// the fixed-name map goes on to the machine.
bool CCmdInstance::CopyMirroredMap(MapMirror& mirror, const std::string& name)
{
    const std::string linked = LinkedMapName(mirror);
    std::vector<uint16_t> map;
    if (!ReadMirrorableMap(name, map))
        return false;
    if (name != mirror.mapName)
        return WriteMirror(mirror, mirror.mapName, map);
    if (WriteMirror(mirror, linked, map) && IsMachine())
        TransmitVariable(*this, linked);
    return true;
}

bool CCmdInstance::CopyMirroredState(const MapMirror& mirror, const std::string& name)
{
    int32_t stateFlag = 0;
    return GetStateFlag(*this, name, stateFlag) && SetStateFlag(*this, mirror.mapName, stateFlag);
}
