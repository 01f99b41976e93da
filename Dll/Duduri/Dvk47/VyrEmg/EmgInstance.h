#pragma once

#include "Capabilities.h"
#include "ConfigurationCheck.h"
#include "ToothTables.h"

#include "Framework/Protocol/ConfigInstance.h"
#include "Framework/Strategy/VariableList.h"
#include "Framework/Text/RuleText.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The module's own state bits, above the framework's (0x20, the reset, is never set here).
inline constexpr uint32_t STATE_FLYWHEEL_WRITING = 0x40;
// The check wrote the upgraded engine (flywheel) table: its change notification is its echo.
inline constexpr uint32_t STATE_ECHO_ENGINE = 0x80;
inline constexpr uint32_t STATE_ECHO_FLYWHEEL = 0x100;

// The notifications the module follows.
enum EmgWatch : int
{
    WATCH_TABLES = 0,       // VAL: the six configuration tables
    WATCH_MEASUREMENTS = 1, // SEN: the measurement list
};

// The actions: the configuration editor (DEB), the scale inputs of the rail 1 (RM0) and rail 2
// (RM1) piloting maps.
enum EmgAction : int
{
    ACTION_EDIT = 0,
    ACTION_RAIL1_SCALES = 1,
    ACTION_RAIL2_SCALES = 2,
};

// The six configuration tables, in the order the module reads, writes and sends them.
enum EmgTable : size_t
{
    TABLE_ENGINE,
    TABLE_FLYWHEEL,
    TABLE_TOOTH_INTERVAL,
    TABLE_TOOTH_ANGLE,
    TABLE_TOOTH_POSITION,
    TABLE_TOOTH_REFERENCE,
    TABLE_COUNT,
};

// The engine configuration of one Calibset document: the engine, cylinder banks, phases,
// ignition, injection and flywheel tooth tables, what the ECU can do, the rule items that tell
// the host which other items apply, and the single-text error report. The framework's
// actionInProgress is the edit's "tables not yet written back" flag.
class CEmgInstance : public CConfigInstance
{
public:
    CEmgInstance(int32_t index, CModuleApp& app);
    ~CEmgInstance() override;

    // VAL, SEN and CON.
    void OnTableChanged(const std::string& name) { ObjectChanged(name, WATCH_TABLES); }
    void OnMeasurementListChanged(const std::string& name) { ObjectChanged(name, WATCH_MEASUREMENTS); }
    void OnConnect(const std::string& name);

    bool fullRights = false;
    // The category masks of the user lists VALUSER_LSTSEL, LSTSXC, LSTSYC, LSTPIL, LSTPID.
    UserLists userLists{};
    bool sendAllPending = false;
    bool sendFuelPending = false;
    uint32_t configMask = 0;

    std::array<std::string, TABLE_COUNT> tableNames;
    std::array<vyremg::Words, TABLE_COUNT> tables;
    std::string measurementListName;
    std::string configMaskTarget;

    vyremg::Words cylinderCaps, phaseCaps, ignitionCaps, injectionCaps, railMapList;
    vyremg::Words measurementList;
    // Variable identifier of each measurement input to its class mask.
    std::map<uint32_t, uint32_t> inputClasses;
    RuleItems availabilityRules;
    RuleItems scaleRules;

    // The capability tables as the checks read them.
    vyremg::Capabilities Caps() const;
    // The class of a measurement input; every bit for one the list does not hold.
    uint32_t InputClass(uint32_t id) const;

    // The check (below index 8 the offline upgrade first); true when it passed.
    bool CheckHomogeneity();

    // What applies to the engine configuration, told to the host.
    void ApplyRuleItems();
    void ApplyScaleRules();
    void ComputeConfigMask();
    // The applicable data items (those depending on the fuel pressure inputs) sent to the machine.
    void SendApplicableItems();
    void SendFuelItems();
    void SendPending();
    // Bit i for cylinder count i of the capability list, bit 15 for two banks.
    uint32_t CylinderMask() const;

    // The OK of the editor and of the map dialog, while the action runs: each edited table that
    // differs from the instance's copy is written (flywheel and tooth tables first, the engine
    // table last, the order of their transmission). A failed write ends the action: false.
    bool WriteBackTables(const std::array<vyremg::Words, TABLE_COUNT>& edited);
    bool WriteEngineScales(const vyremg::Words& engine);

    // Whether an identifier names an object of the Calibset.
    bool HasName(uint32_t id);
    // The fault lines, joined, become the report's text.
    void PublishReport(const vyremg::Faults& faults);

protected:
    bool LoadConfiguration() override;
    void Check() override;
    void FreeTables() override;
    bool TakeEcho(const std::string& name, int family) override;
    bool BusyRefusalEnds(const std::string& name) const override;
    int32_t ActionCheckResult(int kind) const override;
    ActionOutcome RunAction(int kind) override;
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    // Open: the host values, then the root table and everything it names.
    bool Reload();
    bool ReadConfiguration(const std::string& rootName);
    bool ReadCapabilities(const std::vector<uint32_t>& root);
    bool ReadTableNames(const std::vector<uint32_t>& root);
    bool ReadRuleTexts(const std::vector<uint32_t>& root);
    bool RereadTables();
    bool RereadTable(const std::string& name);
    bool ReadMeasurementList();
    bool MeasurementListChanged();

    // Begin: whether the tables may be tuned now; a refusal shows its message and ends the action.
    bool CheckEditAllowed();
    int RunMapDialog(size_t wordIndex);
    int RunEditor();

    // The check's steps.
    void UpgradeEngineTable();
    void UpgradeFlywheelTable();
    bool TablesPresent();
    bool CheckToothTables(vyremg::Faults& faults);
    void WriteRegenerated(const vyremg::Regenerated& made);
    vyremg::Configuration Config() const;
    bool Applies(const CRuleItem& item) const;
    void SendItems(bool fuelOnly);
    void ApplyRailMapInputs();

    // The check of the open is followed by the scale rules, the others by the pending sends.
    bool opened_ = false;
    // The running action's write failed and ended it.
    bool writeFailed_ = false;
};
