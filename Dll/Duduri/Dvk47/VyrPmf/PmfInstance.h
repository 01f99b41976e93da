#pragma once

#include "Framework/Strategy/StrategyInstance.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Configuration flags: the pressure sensors of rail 0 and a fuel pressure command.
inline constexpr uint32_t PMF_LOW_PRESSURE = 0x1;
inline constexpr uint32_t PMF_HIGH_PRESSURE = 0x2;
inline constexpr uint32_t PMF_COMMAND = 0x4;

// The fuel pressure table's words: the low halves of the Differential and Integral maps'
// horizontal inputs (the high half follows).
inline constexpr size_t PMF_DIFFERENTIAL_INPUT = 4;
inline constexpr size_t PMF_INTEGRAL_INPUT = 6;

// What an import has done so far (between its begin and end exports).
inline constexpr uint32_t IMPORT_RUNNING = 0x1;
inline constexpr uint32_t IMPORT_DIFFERENTIAL = 0x2;
inline constexpr uint32_t IMPORT_INTEGRAL = 0x4;
inline constexpr uint32_t IMPORT_TABLE = 0x8;

// The Calibset variables the module names itself; every one must exist.
enum FixedVariable : size_t
{
    VAR_RPM,
    VAR_HFUEL_0,
    VAR_HFUEL_1,
    VAR_LFUEL_0,
    VAR_LFUEL_1,
    VAR_DIF_HFUEL_0,
    VAR_DIF_HFUEL_1,
    VAR_DIF_LFUEL_0,
    VAR_DIF_LFUEL_1,
    FIXED_VARIABLES,
};

const char* FixedName(FixedVariable variable);

// The fuel pressure module's record. Its configuration object (14 32-bit words) names the
// measurement-input and command configurations, the 16-byte fuel pressure table and the five PID
// maps of each rail. The table's words 4-5 and 6-7 give the horizontal scale input of the
// Differential and Integral maps: engine speed, or (low word 0) the rail's pressure difference.
// The one action chooses between the two for one of these four maps; an import that changes the
// rail 0 Differential or Integral map or their inputs is warned about, or undone while fuel
// pressure management is not validated (no fuel pressure command).
class CPmfInstance : public CStrategyInstance
{
public:
    CPmfInstance(int32_t index, CModuleApp& app);

    // VAL: the fuel pressure table; a change during an import is marked for its end.
    void OnFuelTableChanged(const std::string& name);
    // SEN, CMD: the measurement-input and command configurations.
    void OnSensorConfigChanged(const std::string& name) { ObjectChanged(name, WATCH_SENSORS); }
    void OnCommandConfigChanged(const std::string& name) { ObjectChanged(name, WATCH_COMMANDS); }
    // DEB: the horizontal scale input of the action's target map.
    void BeginScaleAction(const std::string& name) { BeginMapAction(name); }

    // IMA, MAP, EMA: the begin of an import, a PID map's change, the end of the import.
    void BeginImport(const std::string& name);
    void OnPidMapChanged(const std::string& name);
    void EndImport(const std::string& name);

    int32_t FixedId(FixedVariable variable) const { return fixedIds_[variable]; }
    // The rail's pressure difference variable, by the kind of its sensor.
    FixedVariable PressureDifference(int rail) const;
    std::string GetPressureDifferenceName(int rail) const { return FixedName(PressureDifference(rail)); }
    // The map of an action mode: 0 / 1 the Differential / Integral map, 0x8000 set for rail 1.
    std::string GetPidMapName(uint32_t mode) const;

    uint32_t configFlags = 0;
    uint32_t importFlags = 0;
    std::vector<uint16_t> savedFuelTable;
    std::vector<uint16_t> savedDifferentialMap;
    std::vector<uint16_t> savedIntegralMap;

protected:
    bool ReloadHostValues() override;
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    int RunMapDialog(size_t map, const std::wstring& caption) override;
    void FreeTables() override;

private:
    static constexpr int WATCH_SENSORS = WATCH_MODULE;
    static constexpr int WATCH_COMMANDS = WATCH_MODULE + 1;
    static constexpr int WATCH_PID_MAPS = WATCH_MODULE + 2;

    // The two maps the import guard watches: 0 the rail 0 Differential map, 1 its Integral map.
    const std::string& GuardedMapName(size_t k) const { return pidMaps_[2 * k]; }
    std::vector<uint16_t>& SavedMap(size_t k) { return k == 0 ? savedDifferentialMap : savedIntegralMap; }

    bool Configured() const;
    void ReadSensorFlags();
    void ReadCommandFlag();
    std::vector<std::wstring> TableFaults();
    void PushScaleInputs(bool valid);
    bool RefreshSavedMap(const std::string& name);

    // The end of an import that changed the table: the changed inputs are warned about or put
    // back; `examine` keeps the notified maps whose change is still to be judged.
    void EndImportOfInputs(bool validated, std::array<bool, 2>& examine);
    void EndImportOfMaps(bool validated, const std::array<bool, 2>& examine);
    // A notified map's change: whether it is listed in the message (kept on engine speed while
    // validated, put back while not).
    bool JudgeMapChange(size_t k, bool validated);
    void TakeMapAsSaved(size_t k);
    void ShowImportMessage(const std::array<bool, 2>& listed, uint32_t single0, uint32_t single1,
                           uint32_t listStart, uint32_t listEnd);

    std::array<int32_t, FIXED_VARIABLES> fixedIds_{};
    std::string sensorTableName_, commandTableName_;
    // The ten PID maps in the configuration's order: Differential of rail 0 and 1, Integral,
    // third, fourth, fifth.
    std::array<std::string, 10> pidMaps_;
};
