// The dialog's construction (the repair of every channel) and its work on the pilot maps.
#include "DepDialog.h"

#include "DepControls.h"
#include "DepInstance.h"
#include "PilotMap.h"
#include "RecordingTable.h"
#include "StringIds.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

#include <algorithm>
#include <utility>

namespace
{

// Map flags: 0x80 set asks for 0x40 too in a rebuilt map.
constexpr uint16_t MAP_FLAG_ASKS = 0x80;
constexpr uint16_t MAP_FLAG_ADDED = 0x40;
// Words 4 to 8 of the map header, kept as they are.
constexpr size_t MAP_KEPT_FIRST = 4;

// The edited copy of a recording table: every word of the layout (a shorter table is completed
// with zeros), its size and structure marks set.
std::vector<uint16_t> EditedCopy(std::vector<uint16_t> table)
{
    table.resize(RECORDING_BYTES / 2, 0);
    table[0] = RECORDING_BYTES;
    std::copy(std::begin(REC_MARK_WORDS), std::end(REC_MARK_WORDS), table.begin() + REC_MARKS);
    return table;
}

uint16_t RebuiltFlags(uint16_t flags)
{
    return (flags & MAP_FLAG_ASKS) ? static_cast<uint16_t>(flags | MAP_FLAG_ADDED) : flags;
}

} // namespace

CZorCalDepDialog::CZorCalDepDialog(plat::Window* parent, CDepInstance& instance, std::wstring caption)
    : plat::Dialog(IDD_RECORDING, parent), instance_(instance), caption_(std::move(caption)),
      candidates_(instance, StandardRule(instance.userLists, instance.fullRights), IDS_NO_DATA)
{
    const size_t n = instance_.ChannelCount();
    dataIds_.assign(n, -1);
    conditionIds_.assign(n, -1);
    initialDataIds_.assign(n, -1);
    initialConditionIds_.assign(n, -1);
    changes_.assign(n, 0);
    editedTables_.resize(n);
    mapsAtStart_.resize(n);
    mapUnread_.assign(n, false);
    mapsForInputs_.resize(n);
    savedTables_.resize(n);
    for (size_t d = 0; d < n; ++d)
        PrepareChannel(d);
    Map(plat::CBN_SELENDOK, IDC_DATA, &CZorCalDepDialog::OnSelendokData);
    Map(plat::CBN_SELENDOK, IDC_CONDITION, &CZorCalDepDialog::OnSelendokCondition);
    Map(plat::CBN_CLOSEUP, IDC_DATA, &CZorCalDepDialog::OnCloseupData);
    Map(plat::CBN_CLOSEUP, IDC_CONDITION, &CZorCalDepDialog::OnCloseupCondition);
    Map(plat::BN_CLICKED, IDC_IMMEDIATE_ALARM, &CZorCalDepDialog::OnImmediateAlarm);
    Map(plat::BN_CLICKED, IDC_CUMULATIVE_ALARM, &CZorCalDepDialog::OnCumulativeAlarm);
    Map(plat::BN_CLICKED, IDC_EDIT_MAP, &CZorCalDepDialog::OnEditMap);
    Map(plat::BN_CLICKED, IDC_RESET, &CZorCalDepDialog::OnReset);
    Map(plat::TCN_SELCHANGING, IDC_CHANNEL_TABS, &CZorCalDepDialog::OnTabChanging);
    Map(plat::TCN_SELCHANGE, IDC_CHANNEL_TABS, &CZorCalDepDialog::OnTabChanged);
}

void CZorCalDepDialog::PrepareChannel(size_t d)
{
    mapUnread_[d] = !ReadMap(d, mapsAtStart_[d]);
    savedTables_[d] = instance_.recordingTables[d];
    editedTables_[d] = EditedCopy(savedTables_[d]);
    const std::vector<uint16_t>& table = editedTables_[d];
    dataIds_[d] = initialDataIds_[d] = PairInput(table, REC_DATA);
    conditionIds_[d] = initialConditionIds_[d] = PairInput(table, REC_CONDITION);
    std::string name;
    if (dataIds_[d] != -1 && !GetVariableNameById(instance_, dataIds_[d], name))
        dataIds_[d] = -1;
    if (conditionIds_[d] != -1 && !GetVariableNameById(instance_, conditionIds_[d], name))
        conditionIds_[d] = -1;
    bool repaired = RepairChoices(d);
    RebuildPilotMap(d);
    ReadMap(d, mapsForInputs_[d]);
    repaired = RepairAlarms(d) || repaired;
    if (changes_[d] == 0 && !repaired)
        return;
    instance_.SetChannelReport(d, LoadTextW(IDS_REPAIRED));
    changes_[d] = 0;
    initialDataIds_[d] = dataIds_[d];
    initialConditionIds_[d] = conditionIds_[d];
}

// The recording mode must be one the pilot map allows, and a data must have one.
bool CZorCalDepDialog::RepairChoices(size_t d)
{
    uint16_t& flags = editedTables_[d][REC_FLAGS];
    bool repaired = false;
    if ((flags & REC_MODES) == REC_MODES)
    {
        flags &= static_cast<uint16_t>(~REC_MODES);
        repaired = true;
    }
    if (dataIds_[d] != -1 && !(flags & REC_MODES))
        dataIds_[d] = -1;
    if (dataIds_[d] == -1)
    {
        conditionIds_[d] = -1;
        repaired = repaired || (flags & (REC_MODES | REC_ALARMS));
        flags &= static_cast<uint16_t>(~(REC_MODES | REC_ALARMS));
    }
    const int mode = dataIds_[d] != -1 ? PilotMapMode(mapsAtStart_[d], conditionIds_[d]) : PILOT_NONE;
    for (const auto& [bit, wanted] :
         {std::pair{REC_MINIMUM, PILOT_MINIMUM}, std::pair{REC_MAXIMUM, PILOT_MAXIMUM}})
    {
        if (!(flags & bit) || mode == wanted)
            continue;
        flags &= static_cast<uint16_t>(~bit);
        dataIds_[d] = conditionIds_[d] = -1;
        repaired = true;
    }
    changes_[d] = (changes_[d] & ~CHOICES_CHANGED) | (dataIds_[d] != initialDataIds_[d] ? DATA_CHANGED : 0) |
                  (conditionIds_[d] != initialConditionIds_[d] ? CONDITION_CHANGED : 0);
    return repaired;
}

// Alarms need a recording mode; the delays and the count hold at most 60000.
bool CZorCalDepDialog::RepairAlarms(size_t d)
{
    std::vector<uint16_t>& table = editedTables_[d];
    bool repaired = false;
    if (!(table[REC_FLAGS] & REC_MODES) && (table[REC_FLAGS] & REC_ALARMS))
    {
        table[REC_FLAGS] &= static_cast<uint16_t>(~REC_ALARMS);
        repaired = true;
    }
    for (size_t w = REC_IMMEDIATE_DELAY; w <= REC_OVERSHOOT_LIMIT; ++w)
    {
        if (table[w] <= REC_MAX_DELAY)
            continue;
        table[w] = REC_MAX_DELAY;
        repaired = true;
    }
    return repaired;
}

// The pilot map made anew for a new data (one point on each axis) or a new condition (one point
// on the second axis), when the host allows it; written back in every case it allows.
void CZorCalDepDialog::RebuildPilotMap(size_t d)
{
    const std::string& name = instance_.pilotMapNames[d];
    int32_t allowed = 0;
    std::vector<uint16_t> map;
    if (!GetVarAttr25(instance_, name, allowed) || allowed == 0 || !ReadValueArray16(instance_, name, map) ||
        !PilotMapComplete(map))
        return;
    const size_t nx = map[MAP_NX];
    const size_t ny = map[MAP_NY];
    const auto kept = map.begin() + MAP_KEPT_FIRST;
    std::vector<uint16_t> rebuilt;
    if (changes_[d] & DATA_CHANGED)
    {
        changes_[d] |= MAP_REBUILT;
        rebuilt = {0, 1, 1, RebuiltFlags(map[MAP_FLAGS])};
        rebuilt.insert(rebuilt.end(), kept, map.begin() + MAP_AXES);
        rebuilt.insert(rebuilt.end(), {static_cast<uint16_t>(AxisValue(dataIds_[d])),
                                       static_cast<uint16_t>(AxisValue(conditionIds_[d])), 0});
    }
    else if (changes_[d] & CONDITION_CHANGED)
    {
        changes_[d] |= MAP_REBUILT_SECOND;
        rebuilt = {0, static_cast<uint16_t>(nx), 1, RebuiltFlags(map[MAP_FLAGS])};
        rebuilt.insert(rebuilt.end(), kept, map.begin() + static_cast<ptrdiff_t>(MAP_AXES + nx));
        rebuilt.push_back(static_cast<uint16_t>(AxisValue(conditionIds_[d])));
        for (size_t column = 0; column < nx; ++column)
            rebuilt.push_back(map[MAP_AXES + nx + ny + column * ny]);
    }
    else
    {
        rebuilt = map;
    }
    rebuilt[0] = static_cast<uint16_t>(rebuilt.size() * 2);
    WriteValueArray16(instance_, name, rebuilt);
}

// The axis value the host gives a variable; 0 for none.
int32_t CZorCalDepDialog::AxisValue(int32_t id)
{
    std::string name;
    int32_t value = 0;
    if (id == -1 || !GetVariableNameById(instance_, id, name) || name.empty())
        return 0;
    GetVarAttr27(instance_, name, value);
    return value;
}

// Lets the user edit the current channel's pilot map in the host with the chosen variables as
// its scale inputs: the recording mode the map then allows (1 or 2), 0 for a channel without
// data, -1 when the map allows none.
int CZorCalDepDialog::EditPilotMap()
{
    if (!CheckConditionWithoutData())
        return PILOT_INVALID;
    const size_t d = current_;
    const std::string& name = instance_.pilotMapNames[d];
    const bool chosenAsBefore =
        dataIds_[d] == initialDataIds_[d] && conditionIds_[d] == initialConditionIds_[d];
    if (!chosenAsBefore)
    {
        RebuildPilotMap(d);
    }
    else if ((changes_[d] & MAP_REBUILT) && !mapsForInputs_[d].empty())
    {
        WriteValueArray16(instance_, name, mapsForInputs_[d]);
        changes_[d] &= ~MAP_REBUILT;
    }
    EnableEditing(false);
    const int32_t accepted = EditMap(instance_, name, dataIds_[d], conditionIds_[d]);
    EnableEditing(true);
    if (accepted != 0)
    {
        if (chosenAsBefore)
            ReadMap(d, mapsForInputs_[d]);
        changes_[d] &= ~CHOICES_CHANGED;
    }
    if (dataIds_[d] == -1)
        return PILOT_NONE;
    int mode = PILOT_INVALID;
    if (!CurrentMapMode(mode))
        return PILOT_INVALID;
    if (mode == PILOT_MINIMUM || mode == PILOT_MAXIMUM)
        return mode;
    Refuse(IDS_MAP_MODE_ERRONEOUS, IDC_EDIT_MAP);
    return PILOT_INVALID;
}

// The recording mode of the current channel's pilot map as it is now in the host; false when
// it cannot be read.
bool CZorCalDepDialog::CurrentMapMode(int& mode)
{
    std::vector<uint16_t> map;
    if (!ReadMap(current_, map))
        return false;
    mode = PilotMapMode(map, conditionIds_[current_]);
    return true;
}

// Cancel: every pilot map that changed since the dialog was built is put back as it was then;
// one that could not be read then is left alone.
void CZorCalDepDialog::RestoreMaps()
{
    for (size_t d = 0; d < mapsAtStart_.size(); ++d)
    {
        std::vector<uint16_t> map;
        if (!mapUnread_[d] && ReadMap(d, map) && map != mapsAtStart_[d])
            WriteValueArray16(instance_, instance_.pilotMapNames[d], mapsAtStart_[d]);
    }
}

bool CZorCalDepDialog::ReadMap(size_t d, std::vector<uint16_t>& map)
{
    return ReadValueArray16(instance_, instance_.pilotMapNames[d], map);
}
