#pragma once

#include "CalDevices.h"
#include "TickOverValues.h"

#include "Framework/Protocol/ConfigInstance.h"
#include "Framework/Text/RuleText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CCalDeviceDialog;

namespace vyrcal
{
class CalDescriptor;
}

// The calibration module's record for one Calibset document. Its descriptor names the rule text,
// the measurement-input and command configurations and the calibration tables, each with the
// input it converts. One action bit per device; each table has a check result of its own and a
// slot in the report.
class CCalInstance : public CConfigInstance
{
public:
    CCalInstance(int32_t index, CModuleApp& app);
    ~CCalInstance() override;

    // VAL, SEN, CMD: a calibration table, the measurement-input or the command configuration.
    void OnTableChanged(const std::string& name) { ObjectChanged(name, WATCH_TABLES); }
    void OnSensorConfigChanged(const std::string& name) { ObjectChanged(name, WATCH_SENSORS); }
    void OnCommandConfigChanged(const std::string& name) { ObjectChanged(name, WATCH_COMMANDS); }
    // The device exports besides the protocol's: its measured value, the host's clock tick, the
    // disconnection.
    void OnMeasuredValue(const std::string& name, int device);
    void OnTick(const std::string& name);
    void OnDisconnect(const std::string& name);

    // For the dialogs of the table devices. Called by OK once the result words are in the working
    // copy: writes it when it differs from the Calibset's; false when the write failed (the action
    // has ended) or no calibration runs.
    bool WriteCalibrationTable(const std::vector<uint16_t>& working);
    // The text of a reading of the table at `table`: four digits at least, or the host's text of
    // the value through the input's conversion variable.
    std::wstring ReadingText(size_t table, int32_t value);
    // For the tick-over dialogs' OK: writes the device's values in order while its action runs; the
    // first failed write ends the action and leaves the later values unwritten.
    bool WriteTickOverValues(int device, const TickOverValues& values);
    // Writes the command into the forced variable and sends it at once; a failure ends the action.
    bool ForceCommand(const std::string& variable, int32_t value);
    // The table's working copy at the begin of its calibration, and whether its input is converted.
    std::vector<uint16_t> WorkingCopy(size_t table) const;
    bool IsConverted(size_t table) const;

    int32_t currentTable = -1;
    std::string sensorConfigName, commandConfigName;
    std::vector<uint16_t> sensorConfig, commandConfig;
    // One entry per calibration table, in descriptor order.
    std::vector<int32_t> tableStates;
    std::vector<uint32_t> inputIds;
    std::vector<std::string> tableNames, conversionNames;
    std::vector<uint32_t> inputClassMasks;
    std::vector<std::vector<uint16_t>> tables;
    int32_t tickOverBase = 0, tickOverOffset = 0, tickOverPosition = 0;
    std::set<uint32_t> commandValueSet, sensorValueSet;
    RuleItems ruleItems;
    // The open dialog of each device, null otherwise.
    std::array<CCalDeviceDialog*, CAL_DEVICE_COUNT> dialogs{};

protected:
    bool LoadConfiguration() override;
    void Check() override { CheckHomogeneity(); }
    bool FinalVerdict() override { return AllTablesValid(); }
    void FreeTables() override;
    bool FindActionTarget(int kind) override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    uint32_t DataRefusal(int kind) override;
    ActionOutcome RunAction(int kind) override;
    uint32_t RunningBit(int kind) const override;
    uint32_t RunningBits() const override { return STATE_ANY_CALIBRATION; }
    uint32_t ActionBits() const override;
    bool TransmissionGated(int kind) const override { return !IsTableDevice(kind); }
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    static constexpr int WATCH_TABLES = 0;
    static constexpr int WATCH_SENSORS = 1;
    static constexpr int WATCH_COMMANDS = 2;

    // The load (CalConfiguration.cpp).
    void ReloadHostValues();
    bool ReadConfiguration(const std::string& name);
    bool ReadNamedTable(uint32_t id, std::string& name, std::vector<uint16_t>& words);
    bool ReadTables(const vyrcal::CalDescriptor& descriptor);
    // Each answers whether its configuration was usable; the rule items follow the sets then.
    bool BuildSensorValueSet();
    bool BuildCommandValueSet();
    void ApplyRuleItems();
    void WatchObjects();

    // The check (CalCheck.cpp).
    void CheckHomogeneity();
    void CheckTable(size_t i);
    bool AllTablesValid() const;
    int32_t FindTable(const std::string& name) const;

    // The calibration actions (CalActions.cpp).
    ActionOutcome OpenCalibrationDialog(int device);
    ActionOutcome StartTickOver(int device);
    int RunDeviceDialog(int device, CCalDeviceDialog& dialog);
    ActionOutcome Outcome(int result) const;
    bool WriteTickOverValue(const char* name, int32_t value, int32_t& kept);
    bool HasCurrentTable() const;

    // The running action's write failed and ended it: nothing is transmitted.
    bool writeFailed_ = false;
};
