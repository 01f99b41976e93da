#pragma once

#include "SensorCodes.h"
#include "SensorDescriptor.h"

#include "Framework/Strategy/StrategyInstance.h"
#include "Framework/Text/RuleText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CZorCalPhaDialog;
class CZorCalPmhDialog;

// The module's state bits beside the framework's. The type action's sensor bits lie above the
// framework's reset and strategy bits; the table-written bit is the strategy frame's.
inline constexpr uint32_t STATE_TYPE_ACTION = 0x200;
inline constexpr uint32_t STATE_FIRST_TYPE_SENSOR = 0x80000; // PMH, then AD0, EC0, AD1, EC1
inline constexpr uint32_t STATE_FIRST_ANGLE_SENSOR = 0x1000; // PMH, then AD0, EC0, AD1, EC1
inline constexpr uint32_t STATE_ANGLE_ACTION = 0x20000;
inline constexpr uint32_t STATE_LIVE_TUNING = 0x40000;

// The two actions on each sensor: its type (a modal dialog) and its reference angle (a modeless
// one). A begin export's kind is the action's number times SENSOR_CODES plus the sensor's code.
enum SrnAction : int
{
    SRN_TYPE = 0,
    SRN_ANGLE = 1,
};
constexpr int ActionKind(SrnAction action, SensorCode sensor)
{
    return static_cast<int>(action) * static_cast<int>(SENSOR_CODES) + static_cast<int>(sensor);
}

// The change notifications besides the sensor tables: the flywheel and phase table (VLM).
inline constexpr int WATCH_FLYWHEEL = WATCH_MODULE;

// The RPM sensor module's record for one Calibset document: the sensors its descriptor lists
// (the RPM sensor and up to four phase sensors), each with its configuration table, reference
// angle variable and check state, and the rule items made available by camshaft.
class CSrnInstance : public CStrategyInstance
{
public:
    CSrnInstance(int32_t index, CModuleApp& app);
    ~CSrnInstance() override;

    // VLM: the flywheel and phase table changed.
    void OnFlywheelChanged(const std::string& name) { ObjectChanged(name, WATCH_FLYWHEEL); }
    // The cancel, end-of-transmission and error exports of each action.
    void CancelTypeAction(const std::string& name);
    void EndTypeTransmission(const std::string& name);
    void TypeTransmissionError(const std::string& name);
    void CancelAngleAction(const std::string& name);
    void EndAngleTransmission(const std::string& name);
    void AngleTransmissionError(const std::string& name);

    // The type dialog's OK: writes the edited table when it differs from the sensor's copy.
    void WriteTypeTable(const std::vector<uint16_t>& edited);
    // The tuning dialogs' steps; each does nothing once live tuning is over. A live write of the
    // angle (sent to a connected machine), the fixed advance's bounds, the start angle put back
    // by Cancel, and OK's end of the action.
    void WriteAngle(int32_t raw);
    void WriteFixedAdvance(int32_t minimum, int32_t maximum);
    void RestoreAngle(int32_t raw);
    void AcceptAngle();

    bool AllSensorsValid() const;
    std::string ConfigTableName(size_t i) const;
    std::string AngleVariableName(size_t i) const;
    int FindSensorByTableName(const std::string& name) const;
    SensorHeader HeaderAt(size_t i) const;
    std::vector<uint16_t> ConfigTableAt(size_t i) const;

    int actionSensor = -1;
    int deferSensor = -1;
    std::unique_ptr<CZorCalPmhDialog> pmhDialog;
    std::unique_ptr<CZorCalPhaDialog> phaDialog;
    std::vector<SensorHeader> sensorHeaders;
    std::vector<std::vector<uint16_t>> configTables;
    std::vector<int32_t> sensorStates;
    std::vector<uint16_t> vlmTable;
    std::vector<std::string> configTableNames;
    std::vector<std::string> angleVariableNames;
    RuleItems ruleItems;

protected:
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    void Check() override;
    int RunEditDialog(const std::wstring& caption) override;
    bool FinalVerdict() override { return AllSensorsValid(); }
    void FreeTables() override;
    bool IsWatched(const std::string& name, int family) override;
    bool TakeEcho(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    bool CheckHeld() const override;
    void RunOwedChecks(uint32_t cancelled) override;
    bool FindActionTarget(int kind) override;
    uint32_t DataRefusal(int kind) override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    ActionOutcome RunAction(int kind) override;
    uint32_t RunningBit(int kind) const override;
    uint32_t RunningBits() const override;
    uint32_t ActionBits() const override;
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    bool ReadSensors(const std::vector<uint32_t>& words);
    void ApplyRuleItems();
    void CheckSensor(size_t i);
    bool ReadConfigTable(size_t i);
    int FindSensorRecord(SensorCode sensor) const;
    // The object the action of that kind works on: the sensor's table or its angle variable.
    std::string ActionObject(int kind) const;
    ActionOutcome OpenTypeDialog(SensorCode sensor);
    ActionOutcome CreateTuningDialog(SensorCode sensor);
    void DestroyTuningDialogs();
    bool LiveTuning() const;
    bool SendAngle();

    // The sensor whose change is being read and checked, -1 for every sensor.
    int changedSensor_ = -1;
    bool typeWriteFailed_ = false;
    // The angle the running reference tuning began with.
    int32_t tuningStart_ = 0;
};
