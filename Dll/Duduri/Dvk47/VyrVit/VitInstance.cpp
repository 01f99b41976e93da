#include "VitInstance.h"

#include "StringIds.h"
#include "VitControls.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/Report.h"
#include "Framework/Reports/ReportTitles.h"
#include "Framework/Strategy/TableMapDialog.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/MainWindow.h"
#include "plat/Text.h"

#include <algorithm>

namespace
{

// Descriptor: the size, the measurement-input table, then eleven identifiers per channel.
constexpr size_t DESCRIPTOR_HEAD = 2;
// The channel table is read last of a channel's objects.
constexpr ChannelObject kReadOrder[] = {OBJ_INPUT,   OBJ_VARIABLE_1, OBJ_VARIABLE_2, OBJ_MIN_MAP,
                                        OBJ_MAX_MAP, OBJ_ACM,        OBJ_DCM,        OBJ_TVD,
                                        OBJ_TMD,     OBJ_TVF,        OBJ_TABLE};

const ReportForm kReport{IDD_REPORT, IDC_REPORT_LIST};
const std::vector<uint16_t> kMarks{4, 5, 7, 9, 11};

const TableMapForm kMinimumForm{{IDD_MAP_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT, IDS_NO_DATA},
                                kMarks,
                                MIN_VERTICAL_PAIR,
                                MIN_HORIZONTAL_PAIR,
                                0,
                                true};
const TableMapForm kMaximumForm{{IDD_MAP_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT, IDS_NO_DATA},
                                kMarks,
                                MAX_VERTICAL_PAIR,
                                MAX_HORIZONTAL_PAIR,
                                0,
                                true};

StrategyForm Form()
{
    StrategyForm form;
    form.texts.notReceived = IDS_NOT_RECEIVED;
    form.texts.reportTitle = IDS_REPORT_TITLE;
    form.report = kReport;
    form.userLists = USER_LIST_COUNT;
    form.requiredUserLists = 5;
    return form;
}

} // namespace

CVitInstance::CVitInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form())
{
    const auto tableOf = [this](const std::string& name) { return ChannelOf(OBJ_TABLE, name).has_value(); };
    Watch({WATCH_TABLE, tableOf, [this](const std::string& name) { return ChannelTableChanged(name); }, 0,
           true, false});
    Watch({WATCH_MEASUREMENTS,
           [this](const std::string& name) { return !measurementName.empty() && name == measurementName; },
           [this](const std::string& name) { return MeasurementTableChanged(name); }, 0, true, false});
    Watch({WATCH_STATE, tableOf,
           [this](const std::string& name)
           {
               PropagateState(name);
               return true;
           },
           0, false, false});
    const std::pair<int, ChannelObject> mirrors[] = {{WATCH_ACM, OBJ_ACM},
                                                     {WATCH_DCM, OBJ_DCM},
                                                     {WATCH_TVD, OBJ_TVD},
                                                     {WATCH_TMD, OBJ_TMD},
                                                     {WATCH_TVF, OBJ_TVF}};
    for (const auto& row : mirrors)
    {
        const ChannelObject mirror = row.second;
        Watch({row.first,
               [this, mirror](const std::string& name) { return ChannelOf(mirror, name).has_value(); },
               [this, mirror](const std::string& name) { return MirrorChanged(mirror, name); }, 0, false,
               false});
    }
}

bool CVitInstance::ReloadHostValues()
{
    connectPending = false;
    return CStrategyInstance::ReloadHostValues();
}

bool CVitInstance::ReadConfiguration(const std::string& name)
{
    FreeTables();
    std::vector<uint32_t> descriptor;
    if (!ReadValueArray32(*this, name, descriptor) || descriptor.size() <= DESCRIPTOR_HEAD ||
        (descriptor.size() - DESCRIPTOR_HEAD) % CHANNEL_OBJECTS != 0)
        return false;
    if (!GetVariableNameById(*this, static_cast<int32_t>(descriptor[1]), measurementName) ||
        !ReadMeasurementTable())
        return false;
    const size_t count = (descriptor.size() - DESCRIPTOR_HEAD) / CHANNEL_OBJECTS;
    for (size_t channel = 0; channel < count; ++channel)
    {
        if (!ReadChannel(descriptor, channel))
        {
            FreeTables();
            return false;
        }
    }
    return true;
}

bool CVitInstance::ReadChannel(const std::vector<uint32_t>& descriptor, size_t channel)
{
    VitChannel read;
    for (const ChannelObject k : kReadOrder)
    {
        read.ids[k] = static_cast<int32_t>(descriptor[DESCRIPTOR_HEAD + CHANNEL_OBJECTS * channel + k]);
        if (!GetVariableNameById(*this, read.ids[k], read.names[k]))
            return false;
    }
    if (!ReadValueArray16(*this, read.Name(OBJ_TABLE), read.table))
        return false;
    channels.push_back(std::move(read));
    return true;
}

void CVitInstance::FreeTables()
{
    channels.clear();
    owedChannel_.reset();
    actionChannel = deferChannel = -1;
}

std::optional<size_t> CVitInstance::ChannelOf(ChannelObject k, const std::string& name) const
{
    const auto found =
        std::find_if(channels.begin(), channels.end(),
                     [k, &name](const VitChannel& channel) { return channel.Name(k) == name; });
    if (found == channels.end())
        return std::nullopt;
    return static_cast<size_t>(found - channels.begin());
}

bool CVitInstance::IsActionChannel() const
{
    return actionChannel >= 0 && static_cast<size_t>(actionChannel) < channels.size();
}

bool CVitInstance::IsWatched(const std::string& name, int family)
{
    return CConfigInstance::IsWatched(name, family);
}

bool CVitInstance::ReadObject(const std::string& name, int family)
{
    return CConfigInstance::ReadObject(name, family);
}

// Only the channel whose table the module wrote itself drops its next notification.
bool CVitInstance::TakeEcho(const std::string& name, int family)
{
    const std::optional<size_t> channel = ChannelOf(OBJ_TABLE, name);
    if (family != WATCH_TABLE || !channel || !channels[*channel].echoPending)
        return false;
    channels[*channel].echoPending = false;
    return true;
}

bool CVitInstance::ChannelTableChanged(const std::string& name)
{
    const std::optional<size_t> channel = ChannelOf(OBJ_TABLE, name);
    if (!channel || !ReadValueArray16(*this, name, channels[*channel].table))
        return false;
    if ((state & RunningBits()) && static_cast<int>(*channel) == deferChannel)
    {
        owedChannel_ = *channel;
        state |= STATE_RECHECK_PENDING;
        return true;
    }
    CheckChannel(*channel);
    return true;
}

void CVitInstance::CheckHomogeneity()
{
    if (owedChannel_)
    {
        const size_t channel = *owedChannel_;
        owedChannel_.reset();
        if (channel < channels.size())
            CheckChannel(channel);
        return;
    }
    CheckAllChannels();
}

void CVitInstance::OnConnection(const std::string& name)
{
    (void)name;
    if ((state & STATE_LOADED) && IsMachine())
        SendUsedChannelVariables();
}

// The action's name is its map's name after one character of the host's; a map that is the
// minimum map of one channel and the maximum map of another is taken as the minimum one.
bool CVitInstance::FindActionTarget(int kind)
{
    (void)kind;
    actionChannel = deferChannel = -1;
    if (actionName.size() < 2)
        return false;
    const std::string map = actionName.substr(1);
    std::optional<size_t> channel = ChannelOf(OBJ_MIN_MAP, map);
    maximumForm = !channel;
    if (!channel)
        channel = ChannelOf(OBJ_MAX_MAP, map);
    if (!channel)
        return false;
    actionMap = *channel;
    actionChannel = deferChannel = static_cast<int>(*channel);
    return true;
}

int32_t CVitInstance::ActionCheckResult(int kind) const
{
    (void)kind;
    return IsActionChannel() ? channels[static_cast<size_t>(actionChannel)].state : CHECK_NOT_RECEIVED;
}

std::wstring CVitInstance::RefusalTitle(int kind, uint32_t)
{
    (void)kind;
    return IsActionChannel() ? TitleOf(channels[static_cast<size_t>(actionChannel)].Name(OBJ_TABLE)) : L"";
}

std::wstring CVitInstance::MapCaption(size_t map)
{
    std::string title;
    if (map >= channels.size() || !GetVariableText(*this, channels[map].Name(OBJ_TABLE), title))
        return LoadTextW(IDS_CHANNEL_TITLE) + L" - " + GetMachineName(*this);
    return plat::AnsiToWide(title) + L" - " + GetMachineName(*this);
}

int CVitInstance::RunEditDialog(const std::wstring& caption)
{
    // The module's one action is the map action.
    (void)caption;
    return plat::IDCANCEL;
}

int CVitInstance::RunMapDialog(size_t map, const std::wstring& caption)
{
    if (map >= channels.size())
        return plat::IDCANCEL;
    CZorTableMapDialog dialog(plat::MainWindow(), *this, caption, maximumForm ? kMaximumForm : kMinimumForm,
                              channels[map].table);
    return RunModal(dialog);
}

void CVitInstance::WriteEditedTable(const std::vector<uint16_t>& edited)
{
    if (!IsActionChannel())
        return;
    const VitChannel channel = channels[static_cast<size_t>(actionChannel)];
    if (CStrategyInstance::WriteEditedTable(channel.Name(OBJ_TABLE), channel.table, edited))
        deferChannel = -1;
}

std::unique_ptr<CZorReportBase> CVitInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    std::vector<std::string> names;
    if (withSlots)
        for (const VitChannel& channel : channels)
            names.push_back(channel.Name(OBJ_TABLE));
    const auto slots = static_cast<uint32_t>(names.size());
    return std::make_unique<CZorReport>(
        plat::MainWindow(), *this, caption, kReport, slots,
        HostTextTitles(*this,
                       [names](uint32_t slot) { return slot < names.size() ? names[slot] : std::string(); }));
}
