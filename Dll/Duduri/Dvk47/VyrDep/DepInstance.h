#pragma once

#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <string>
#include <vector>

class CZorReport;

// The three words of a channel in the configuration table.
struct ChannelOptions
{
    uint32_t tableId = 0;
    uint32_t mapId = 0;
    // The alarms the ECU offers on the channel: bit 0 immediate, bit 1 cumulative.
    uint32_t alarms = 0;
};

// The overshoot recording module's record for one Calibset document: its configuration lists
// recording channels, each a recording table and a pilot map with a check result and a report
// slot of its own. The one action edits every channel in one dialog, which writes the changed
// pilot maps itself and hands the changed tables to WriteEditedTables; both then go to the
// machine.
class CDepInstance : public CStrategyInstance
{
public:
    CDepInstance(int32_t index, CModuleApp& app);

    // RST: the cancel of the action, which checks every channel again.
    void CancelEdit(const std::string& name);
    // Called by the dialog's OK: writes the tables of the changed-tables mask that differ from
    // the instance's copy; the maps outside the unchanged-maps mask go to the machine as they
    // stand. A failed write ends the action, and nothing is sent.
    void WriteEditedTables(const std::vector<std::vector<uint16_t>>& edited, uint32_t changedTables,
                           uint32_t unchangedMaps);

    size_t ChannelCount() const { return channelOptions.size(); }
    // The slotted report, null while none exists.
    CZorReport* Report() const;
    void SetChannelReport(size_t channel, const std::wstring& text);

    std::vector<ChannelOptions> channelOptions;
    std::vector<std::vector<uint16_t>> recordingTables;
    std::vector<int32_t> checkResults;
    std::vector<std::string> recordingTableNames;
    std::vector<std::string> pilotMapNames;

protected:
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    ActionOutcome RunAction(int kind) override;
    bool FinalVerdict() override;
    void FreeTables() override;
    bool IsWatched(const std::string& name, int family) override;
    bool TakeEcho(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    bool DefersCheck(const std::string& name, int family) override;
    int32_t ActionCheckResult(int kind) const override;
    std::wstring TransmissionTitle(const std::string& name) override { return TitleOf(name); }
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    bool ReadChannel(const ChannelOptions& options);
    void CheckChannel(size_t i);
    std::vector<std::wstring> ChannelFaults(size_t i);
    std::vector<std::wstring> DataFaults(size_t i, std::vector<std::wstring> lines);
    void BindPilotMap(size_t i, bool valid);
    bool PilotMapsReceived();

    // The channel a change notification named, -1 for every channel.
    int changedChannel_ = -1;
};
