#include "CmdInstance.h"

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
    for (CMapMirror* mirror : {&mpc, &mpd})
    {
        const bool isMpc = mirror == &mpc;
        Watch({isMpc ? WATCH_MPC_MAP : WATCH_MPD_MAP,
               [this, mirror](const std::string& name)
               { return mirror->Watches(name, LinkedMapName(*mirror)); },
               [this, mirror](const std::string& name)
               { return mirror->CopyMap(*this, name, LinkedMapName(*mirror)); },
               mirror->EchoBit(), true, false});
        Watch({isMpc ? WATCH_MPC_STATE : WATCH_MPD_STATE,
               [this, mirror](const std::string& name)
               { return name == LinkedMapName(*mirror) && !name.empty(); },
               [this, mirror](const std::string& name) { return mirror->CopyState(*this, name); }, 0, false,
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

// Empty while no output is linked or after the close has emptied the outputs.
const std::string& CCmdInstance::LinkedMapName(const CMapMirror& mirror) const
{
    static const std::string none;
    const vyrcmd::Output* o = mirror.Output() < 0 ? nullptr : OutputAt(static_cast<size_t>(mirror.Output()));
    return o ? o->secondMap.name : none;
}
