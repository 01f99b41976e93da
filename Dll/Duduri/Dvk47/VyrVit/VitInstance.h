#pragma once

#include "VitChannel.h"

#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

// The change notifications the module follows besides its channel tables (VAL).
enum VitWatch : int
{
    WATCH_MEASUREMENTS = WATCH_MODULE, // SEN: the measurement-input table
    WATCH_STATE,                       // STA: a channel table's state flag
    WATCH_ACM,                         // ACM, DCM, TVD, TMD, TVF: a mirrored variable
    WATCH_DCM,
    WATCH_TVD,
    WATCH_TMD,
    WATCH_TVF,
};

// The speed measurement module's record. Its descriptor (the size, the identifier of the
// measurement-input table, then eleven identifiers per channel) names for each channel an input
// measurement, two variables, a 38-byte channel table, a minimum and a maximum speed limit map
// and five variables mirroring words of the channel table. Each channel is checked on its own,
// in its own report slot; its objects are available only while its input measurement is in
// use. The one action chooses the scale inputs of a channel's minimum or maximum map.
class CVitInstance : public CStrategyInstance
{
public:
    CVitInstance(int32_t index, CModuleApp& app);

    void WriteEditedTable(const std::vector<uint16_t>& edited) override;
    // CON: a machine was connected.
    void OnConnection(const std::string& name);

    std::vector<VitChannel> channels;
    std::string measurementName;
    std::vector<uint16_t> measurementTable;
    std::unordered_set<uint32_t> usedMeasurements;
    // The sends to a newly connected machine wait for every channel to pass its check.
    bool connectPending = false;
    // The channel of the running action, and the one whose table changes wait for its cancel.
    int actionChannel = -1;
    int deferChannel = -1;
    // The running action chooses the maximum map's inputs (else the minimum map's).
    bool maximumForm = false;

protected:
    bool ReloadHostValues() override;
    bool ReadConfiguration(const std::string& name) override;
    // The whole configuration at the load; the deferred channel at the action's cancel.
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    int RunMapDialog(size_t map, const std::wstring& caption) override;
    std::wstring MapCaption(size_t map) override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    bool FindActionTarget(int kind) override;
    int32_t ActionCheckResult(int kind) const override;
    bool IsWatched(const std::string& name, int family) override;
    bool TakeEcho(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    void FreeTables() override;
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    // Load (VitInstance.cpp).
    bool ReadChannel(const std::vector<uint32_t>& descriptor, size_t channel);
    std::optional<size_t> ChannelOf(ChannelObject k, const std::string& name) const;
    bool IsActionChannel() const;
    bool ChannelTableChanged(const std::string& name);

    // Check (ChannelCheck.cpp).
    void CheckChannel(size_t channel);
    void CheckAllChannels();
    bool CheckStructure(VitChannel& channel, std::vector<std::wstring>& lines);
    void WriteMirrors(size_t channel);
    void CheckScaleInputs(VitChannel& channel, std::vector<std::wstring>& lines);
    void ApplyChannelUse(size_t channel);
    void ApplyAllChannelUse();
    // The configuration's verdict: no channel in error or of unknown format.
    void SumUpStates();

    // Measurements, mirrors, machine (ChannelSync.cpp).
    bool ReadMeasurementTable();
    bool MeasurementTableChanged(const std::string& name);
    bool MirrorChanged(ChannelObject mirror, const std::string& name);
    void WriteChannelTable(size_t channel);
    void SendUsedChannelVariables();
    bool MeasurementTableUsable();
    void PropagateState(const std::string& name);

    std::optional<size_t> owedChannel_;
};
