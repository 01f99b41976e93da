#include "CmdInstance.h"

#include "ConfigurationCodes.h"
#include "MapMirror.h"

#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

using namespace vyrcmd;

namespace
{

struct RefreshGroup
{
    std::vector<const char*> scalars;
    std::vector<const char*> maps;
};

const std::vector<RefreshGroup> kCamshaftGroups{
    {{"CAMRCO_MINI_0", "CAMRCO_MAXI_0", "RCO_CAMSHAFT_0", "INTG_CAMSHAFT_0", "DERI_CAMSHAFT_0"},
     {"MAP_CAMSHAFT_DERI_0", "MAP_CAMSHAFT_INTC_0", "MAP_CAMSHAFT_INTD_0"}},
    {{"RCO_CAMSHAFT_1", "INTG_CAMSHAFT_1", "DERI_CAMSHAFT_1"},
     {"MAP_CAMSHAFT_DERI_1", "MAP_CAMSHAFT_INTC_1", "MAP_CAMSHAFT_INTD_1"}},
    {{"CEMRCO_MINI_0", "CEMRCO_MAXI_0", "RCO_CEMSHAFT_0", "INTG_CEMSHAFT_0", "DERI_CEMSHAFT_0"},
     {"MAP_CEMSHAFT_DERI_0", "MAP_CEMSHAFT_INTC_0", "MAP_CEMSHAFT_INTD_0"}},
    {{"RCO_CEMSHAFT_1", "INTG_CEMSHAFT_1", "DERI_CEMSHAFT_1"},
     {"MAP_CEMSHAFT_DERI_1", "MAP_CEMSHAFT_INTC_1", "MAP_CEMSHAFT_INTD_1"}},
};

const std::vector<RefreshGroup> kMotorGroups{
    {{"RCO_ELMOT_0", "PROP_ELMOT_0", "INTG_ELMOT_0", "DERI_ELMOT_0", "RCO_ELMOT_1", "PROP_ELMOT_1",
      "INTG_ELMOT_1", "DERI_ELMOT_1"},
     {"MAP_ELMOT_RCO_0", "MAP_ELMOT_DERI_0", "MAP_ELMOT_INTC_0", "MAP_ELPBN_DERI_0", "MAP_ELPBN_INTC_0",
      "MAP_ELMOT_RCO_1", "MAP_ELMOT_DERI_1", "MAP_ELMOT_INTC_1"}},
};

// Items missing from the Calibset are skipped without a word; a scalar's value is refreshed even
// when the refresh of the item failed.
void RefreshGroups(CModuleInstance& inst, const std::vector<RefreshGroup>& groups)
{
    for (const RefreshGroup& group : groups)
    {
        for (const char* name : group.scalars)
        {
            if (!HasVariable(inst, name))
                continue;
            NotifyItemRefresh(inst, name);
            NotifyValueRefresh(inst, name);
        }
        for (const char* name : group.maps)
            if (HasVariable(inst, name))
                NotifyItemRefresh(inst, name);
    }
}

void ClearMap(CModuleInstance& inst, const std::string& value, const std::string& map)
{
    SetActiveFlag(inst, value, 0);
    SetActiveFlag(inst, map, 0);
    SetMapVerticalInput(inst, map, NO_SCALE_INPUT);
    SetMapHorizontalInput(inst, map, NO_SCALE_INPUT);
}

} // namespace

void CCmdInstance::RefreshCamshaftItems()
{
    RefreshGroups(*this, kCamshaftGroups);
}

void CCmdInstance::RefreshMotorItems()
{
    RefreshGroups(*this, kMotorGroups);
}

// Each publishing step works on a copy of the output: its requests may open a failed request's
// message box, during which nothing held into the table stays valid.
void CCmdInstance::PublishOutputMaps(size_t i)
{
    const Output* found = OutputAt(i);
    if (!found)
        return;
    const Output copy = *found;
    const Output* o = &copy;
    if (o->checkResult != CHECK_OK)
    {
        if (o->firstMap.Present())
            ClearMap(*this, o->firstValue.name, o->firstMap.name);
        if (o->secondMap.Present())
            ClearMap(*this, o->secondValue.name, o->secondMap.name);
        return;
    }
    if (!mapRights)
        return;
    const uint32_t flags = GetCommandConfigurationProperty(PROP_MAP_FLAGS, o->Code(), limits);
    const CommandRecord& w = o->record;
    if (o->firstMap.Present())
        PublishMap(o->firstMap.name, o->firstValue.name, flags & MAPF_FIRST,
                   ScaleInputOf(w, REC_FIRST_VERTICAL), ScaleInputOf(w, REC_FIRST_HORIZONTAL));
    if (o->secondMap.Present())
        PublishMap(o->secondMap.name, o->secondValue.name, flags & MAPF_SECOND,
                   ScaleInputOf(w, REC_SECOND_VERTICAL), ScaleInputOf(w, REC_SECOND_HORIZONTAL));
    if (flags & MAPF_MOTOR_1)
        PublishMotorMaps(w, "0", asyncSlot0);
    if (flags & MAPF_MOTOR_2)
        PublishMotorMaps(w, "1", asyncSlot1);
    if (flags & MAPF_MIRROR_MPC)
        mpc.Link(*this, i, o->secondMap.name, o->record);
    if (flags & MAPF_MIRROR_MPD)
        mpd.Link(*this, i, o->secondMap.name, o->record);
    if (flags & MAPF_THROTTLE_1)
        PublishPidInputs(w, "MAP_ELMOT_DERI_0", "MAP_ELMOT_INTC_0",
                         ThrottleDefault(asyncSlot0, twoThrottles));
    if (flags & MAPF_THROTTLE_2)
        PublishPidInputs(w, "MAP_ELPBN_DERI_0", "MAP_ELPBN_INTC_0",
                         asyncSlot1 ? "PAP_BANK_1" : "DIF_PAPBANK_1");
}

void CCmdInstance::PublishMap(const std::string& map, const std::string& value, bool used, int32_t vertical,
                              int32_t horizontal)
{
    if (used)
    {
        int32_t active = 0;
        if (GetActiveFlag(*this, map, active) && active != 0)
        {
            NotifyItemRefresh(*this, map);
            NotifyItemRefresh(*this, value);
        }
        else
        {
            SetActiveFlag(*this, map, 1);
            SetActiveFlag(*this, value, 1);
        }
        SetMapVerticalInput(*this, map, vertical);
        SetMapHorizontalInput(*this, map, horizontal);
    }
    else
    {
        SetActiveFlag(*this, map, 0);
        SetMapVerticalInput(*this, map, NO_SCALE_INPUT);
        SetMapHorizontalInput(*this, map, NO_SCALE_INPUT);
        SetActiveFlag(*this, value, 0);
    }
    NotifyValueRefresh(*this, value);
}

void CCmdInstance::PublishMotorMaps(const CommandRecord& w, const std::string& motor, bool asynchronous)
{
    const std::string consigne = "MAP_ELMOT_CONS_" + motor;
    SetMapVerticalInput(*this, consigne, ScaleInputOf(w, REC_FIRST_VERTICAL));
    SetMapHorizontalInput(*this, consigne, ScaleInputOf(w, REC_FIRST_HORIZONTAL));
    PublishPidInputs(w, "MAP_ELMOT_DERI_" + motor, "MAP_ELMOT_INTC_" + motor,
                     (asynchronous ? "POS_ELMOT_" : "DIF_ELMOT_") + motor);
}

std::string CCmdInstance::ThrottleDefault(bool asynchronous, bool two)
{
    if (two)
        return asynchronous ? "PAP_BANK_0" : "DIF_PAPBANK_0";
    return asynchronous ? "POS_THROTTLE_0" : "DIF_THROTTLE_0";
}

void CCmdInstance::PublishPidInputs(const CommandRecord& w, const std::string& derivative,
                                    const std::string& integral, const std::string& defaultInput)
{
    SetMapHorizontalInput(*this, derivative, InputOrDefault(w, REC_SECOND_VERTICAL, defaultInput));
    SetMapHorizontalInput(*this, integral, InputOrDefault(w, REC_SECOND_HORIZONTAL, defaultInput));
}

int32_t CCmdInstance::InputOrDefault(const CommandRecord& w, size_t low, const std::string& defaultInput)
{
    int32_t id = ScaleInputOf(w, low);
    if (id == NO_SCALE_INPUT)
        GetVariableId(*this, defaultInput, id);
    return id;
}

// The fixed-name map takes the output's second map when the link is new, then its scale inputs.
// A link is derived afresh at each publication: an output that lost its mirrored code lets go.
void CCmdInstance::PublishAllOutputs()
{
    mpc.BeginRound();
    mpd.BeginRound();
    for (size_t i = 0; i < OutputCount(); ++i)
    {
        WriteDescription(i);
        PublishOutputMaps(i);
    }
    mpc.EndRound();
    mpd.EndRound();
}
