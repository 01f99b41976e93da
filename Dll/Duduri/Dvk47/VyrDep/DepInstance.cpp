#include "DepInstance.h"

#include "DepControls.h"
#include "DepDialog.h"
#include "PilotMap.h"
#include "RecordingTable.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/Report.h"
#include "Framework/Reports/ReportTitles.h"
#include "Framework/Tables/Bits.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

#include <algorithm>

namespace
{

constexpr size_t CHANNEL_WORDS = 3;
// The transmission bookkeeping keeps one bit per channel in 32-bit masks.
constexpr size_t MAX_CHANNELS = 32;
constexpr size_t MIN_CONFIG_BYTES = 8;
constexpr uint32_t ALARM_OPTIONS = 4;

StrategyForm Form()
{
    StrategyForm form;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    form.editCaption = IDS_EDIT_CAPTION;
    return form;
}

template <class T>
int Find(const std::vector<T>& items, const T& item)
{
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace

CDepInstance::CDepInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form()) {}

void CDepInstance::CancelEdit(const std::string& name)
{
    if ((state & RunningBits()) && name == actionName)
    {
        changedChannel_ = -1;
        state |= STATE_RECHECK_PENDING;
    }
    CancelAction(name);
}

void CDepInstance::WriteEditedTables(const std::vector<std::vector<uint16_t>>& edited, uint32_t changedTables,
                                     uint32_t unchangedMaps)
{
    if (!(state & RunningBits()))
        return;
    for (size_t i = 0; i < ChannelCount() && i < edited.size(); ++i)
    {
        if (!(changedTables & (1u << i)))
            continue;
        if (!WriteEditedTable(recordingTableNames[i], recordingTables[i], edited[i]))
            return;
    }
    for (size_t i = 0; i < ChannelCount(); ++i)
        if (!(unchangedMaps & (1u << i)))
            MarkWritten(pilotMapNames[i]);
    actionInProgress = 0;
}

CZorReport* CDepInstance::Report() const
{
    return dynamic_cast<CZorReport*>(report.get());
}

void CDepInstance::SetChannelReport(size_t channel, const std::wstring& text)
{
    PublishFaults(channel, {text});
}

bool CDepInstance::ReadConfiguration(const std::string& name)
{
    FreeTables();
    std::vector<uint32_t> config;
    if (!ReadValueArray32(*this, name, config) || config.size() * 4 < MIN_CONFIG_BYTES ||
        (config.size() - 1) % CHANNEL_WORDS != 0 || (config.size() - 1) / CHANNEL_WORDS > MAX_CHANNELS)
        return false;
    for (size_t first = 1; first + CHANNEL_WORDS <= config.size(); first += CHANNEL_WORDS)
    {
        if (!ReadChannel({config[first], config[first + 1], config[first + 2]}))
        {
            FreeTables();
            return false;
        }
    }
    return true;
}

bool CDepInstance::ReadChannel(const ChannelOptions& options)
{
    std::string tableName;
    std::string mapName;
    std::vector<uint16_t> table;
    if ((options.alarms & 0xFFFF) >= ALARM_OPTIONS ||
        !GetVariableNameById(*this, static_cast<int32_t>(options.tableId), tableName) ||
        !ReadValueArray16(*this, tableName, table) ||
        !GetVariableNameById(*this, static_cast<int32_t>(options.mapId), mapName))
        return false;
    channelOptions.push_back(options);
    recordingTableNames.push_back(tableName);
    recordingTables.push_back(std::move(table));
    pilotMapNames.push_back(mapName);
    checkResults.push_back(CHECK_NOT_RECEIVED);
    return true;
}

void CDepInstance::CheckHomogeneity()
{
    const int channel = changedChannel_;
    changedChannel_ = -1;
    if (channel >= 0)
    {
        CheckChannel(static_cast<size_t>(channel));
        return;
    }
    for (size_t i = 0; i < ChannelCount(); ++i)
        CheckChannel(i);
}

void CDepInstance::CheckChannel(size_t i)
{
    if (i >= ChannelCount())
        return;
    const std::string table = recordingTableNames[i];
    std::vector<std::wstring> lines;
    bool valid = false;
    // A table of class 0 has not come from the machine: its last verdict stands.
    if (GetVariableClassStrict(*this, table) != 0)
    {
        lines = ChannelFaults(i);
        valid = lines.empty();
        if (valid)
            checkResults[i] = CHECK_OK;
    }
    PublishFaults(i, lines);
    if (valid)
        SetErrorMark(*this, table, 0);
    BindPilotMap(i, valid);
    if (Faulty(checkResults[i]))
        SetErrorMark(*this, table, 1, true);
}

std::vector<std::wstring> CDepInstance::ChannelFaults(size_t i)
{
    const std::vector<uint16_t>& table = recordingTables[i];
    if (!CheckTableLength(table, RECORDING_BYTES))
    {
        checkResults[i] = CHECK_FORMAT_UNKNOWN;
        return {LoadTextW(IDS_TABLE_FORMAT_UNKNOWN)};
    }
    std::vector<std::wstring> lines;
    if (!std::equal(std::begin(REC_MARK_WORDS), std::end(REC_MARK_WORDS), table.begin() + REC_MARKS))
        lines.push_back(LoadTextW(IDS_TABLE_STRUCTURE));
    const uint32_t flags = table[REC_FLAGS];
    if (flags & ~((channelOptions[i].alarms & 0xFFFF) | REC_MODES))
        lines.push_back(LoadTextW(IDS_PILOTING_UNKNOWN));
    if (CountBits16(flags & REC_MODES) > 1)
        lines.push_back(LoadTextW(IDS_MANY_RECORDINGS));
    lines = DataFaults(i, std::move(lines));
    std::string condition;
    if (table[REC_CONDITION] != 0 &&
        !GetVariableNameById(*this, static_cast<int32_t>(PairValue(table, REC_CONDITION)), condition))
        lines.push_back(LoadTextW(IDS_CONDITION_UNKNOWN));
    if (!lines.empty())
        checkResults[i] = CHECK_ERRORS;
    return lines;
}

std::vector<std::wstring> CDepInstance::DataFaults(size_t i, std::vector<std::wstring> lines)
{
    const std::vector<uint16_t>& table = recordingTables[i];
    const uint32_t flags = table[REC_FLAGS];
    if (table[REC_DATA] == 0)
    {
        if (table[REC_CONDITION] != 0)
            lines.push_back(LoadTextW(IDS_CONDITION_ALONE));
        if (flags & REC_MODES)
            lines.push_back(LoadTextW(IDS_RECORDING_ERRONEOUS));
        if (flags & REC_ALARMS)
            lines.push_back(LoadTextW(IDS_ALARM_ERRONEOUS));
        return lines;
    }
    std::string data;
    if (!GetVariableNameById(*this, static_cast<int32_t>(PairValue(table, REC_DATA)), data))
        lines.push_back(LoadTextW(IDS_DATA_UNKNOWN));
    if (!(flags & REC_MODES))
    {
        lines.push_back(LoadTextW(IDS_RECORDING_ERRONEOUS));
        return lines;
    }
    const std::string map = pilotMapNames[i];
    std::vector<uint16_t> words;
    if (GetVariableClassStrict(*this, map) == 0 || !ReadValueArray16(*this, map, words))
        return lines;
    const int mode = PilotMapMode(words, PairInput(recordingTables[i], REC_CONDITION));
    if (((flags & REC_MINIMUM) && mode != PILOT_MINIMUM) || ((flags & REC_MAXIMUM) && mode != PILOT_MAXIMUM))
        lines.push_back(LoadTextW(IDS_MAP_ERROR));
    return lines;
}

// Tells the host the pilot map's scale inputs: for a valid channel the data to record and the
// second condition as its table holds them, -1 for none; -1 for both of an invalid channel.
void CDepInstance::BindPilotMap(size_t i, bool valid)
{
    const std::vector<uint16_t>& table = recordingTables[i];
    SetMapVerticalInput(*this, pilotMapNames[i], valid ? PairInput(table, REC_DATA) : -1);
    SetMapHorizontalInput(*this, pilotMapNames[i], valid ? PairInput(table, REC_CONDITION) : -1);
}

int CDepInstance::RunEditDialog(const std::wstring& caption)
{
    CZorCalDepDialog dialog(plat::MainWindow(), *this, caption);
    return RunModal(dialog);
}

ActionOutcome CDepInstance::RunAction(int kind)
{
    if (!PilotMapsReceived())
    {
        Message(IDS_PROTOCOL_NOT_RECEIVED, MB_ERROR);
        EndAction(*this);
        return ActionOutcome::Ended;
    }
    return CStrategyInstance::RunAction(kind);
}

bool CDepInstance::PilotMapsReceived()
{
    for (size_t i = 0; i < ChannelCount(); ++i)
        if (GetVariableClassStrict(*this, pilotMapNames[i]) == 0)
            return false;
    return true;
}

bool CDepInstance::FinalVerdict()
{
    return std::none_of(checkResults.begin(), checkResults.end(), Faulty);
}

void CDepInstance::FreeTables()
{
    channelOptions.clear();
    recordingTables.clear();
    checkResults.clear();
    recordingTableNames.clear();
    pilotMapNames.clear();
    changedChannel_ = -1;
}

bool CDepInstance::IsWatched(const std::string& name, int family)
{
    if (family != WATCH_TABLE)
        return false;
    changedChannel_ = Find(recordingTableNames, name);
    if (changedChannel_ < 0)
        changedChannel_ = Find(pilotMapNames, name);
    return changedChannel_ >= 0;
}

bool CDepInstance::TakeEcho(const std::string& name, int family)
{
    (void)name;
    (void)family;
    return false;
}

bool CDepInstance::ReadObject(const std::string& name, int family)
{
    (void)family;
    const int table = Find(recordingTableNames, name);
    if (table < 0)
        return Find(pilotMapNames, name) >= 0;
    return ReadValueArray16(*this, name, recordingTables[static_cast<size_t>(table)]);
}

// A change that arrives while the dialog is open is checked by the cancel, which checks every
// channel.
bool CDepInstance::DefersCheck(const std::string& name, int family)
{
    (void)name;
    (void)family;
    return false;
}

int32_t CDepInstance::ActionCheckResult(int kind) const
{
    (void)kind;
    for (int32_t result : checkResults)
        if (result == CHECK_NOT_RECEIVED || result == CHECK_FORMAT_UNKNOWN)
            return result;
    return CHECK_OK;
}

std::unique_ptr<CZorReportBase> CDepInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    return ItemSlotsReport(*this, caption, ReportForm{IDD_REPORT, IDC_REPORT_LIST}, recordingTableNames,
                           withSlots);
}
