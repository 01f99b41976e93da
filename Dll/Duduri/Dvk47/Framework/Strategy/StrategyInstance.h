#pragma once

#include "Framework/Protocol/ConfigInstance.h"
#include "Framework/Reports/ReportBase.h"
#include "Framework/Strategy/VariableList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The strategy modules' own state bits, above the framework's.
inline constexpr uint32_t STATE_MAP_ACTION_RUNNING = 0x40;
inline constexpr uint32_t STATE_TABLE_WRITTEN = 0x80;
// The module wrote its table on its own: the next change notification of it is swallowed.
inline constexpr uint32_t STATE_SKIP_ECHO = 0x100;

// The two kinds of action: the edit of the module's table, and the choice of the scale inputs of
// one of its maps (the map the host names as the action's target).
enum StrategyAction : int
{
    STRATEGY_EDIT = 0,
    STRATEGY_MAP = 1,
};

// The change notifications the frame itself follows: the module's table (VAL). Modules number
// their other watched objects from WATCH_MODULE, as rows of the watch table (Watch) or in
// overrides of IsWatched and ReadObject.
enum StrategyWatch : int
{
    WATCH_TABLE = 0,
    WATCH_MODULE = 1,
};

// What differs between the strategy modules in the frame's own steps.
struct StrategyForm
{
    ProtocolTexts texts;
    // The single-text error report.
    ReportForm report;
    // How many user lists the load reads (0, 5, or 8 in the wide form), and how many of the first
    // must be non-zero for the load to go on.
    size_t userLists = 5;
    size_t requiredUserLists = 5;
    // The edit dialog's caption, before the machine name.
    uint32_t editCaption = 17400;
};

// The record of a strategy module: the frame that turns the host's exports into the load, check,
// save and action steps of one Calibset document. The module gives its configuration read, its
// check, its dialogs and its names; a module whose Part changes a step overrides it.
class CStrategyInstance : public CConfigInstance
{
public:
    CStrategyInstance(int32_t index, CModuleApp& app, const StrategyForm& form);
    ~CStrategyInstance() override;

    // VAL: a change of the module's table.
    void OnTableChanged(const std::string& name) { ObjectChanged(name, WATCH_TABLE); }
    // DEB: the edit action; DEB of a map: the scale input action of the target map.
    void BeginEdit(const std::string& name) { BeginAction(name, STRATEGY_EDIT); }
    void BeginMapAction(const std::string& name) { BeginAction(name, STRATEGY_MAP); }

    // Called by the dialogs' OK handlers before they close: writes the edited words when they
    // differ from the instance's copy of the table (which the change notification reads again).
    // A failed write ends the action: nothing more is sent for it. A module whose action edits
    // one of several tables directs the first form to the right one; the second answers whether
    // the edit went through (written, or unchanged) in a running action.
    virtual void WriteEditedTable(const std::vector<uint16_t>& edited);
    bool WriteEditedTable(const std::string& table, const std::vector<uint16_t>& current,
                          const std::vector<uint16_t>& edited);

    bool fullRights = false;
    UserLists userLists{};
    // The module's table, named by its configuration, and its copy as last read.
    std::string tableName;
    std::vector<uint16_t> table;
    // The maps a map action may target, in the module's order, and the one it targets.
    std::vector<std::string> mapNames;
    size_t actionMap = 0;

protected:
    // The first step of every load: report destroyed, machine name, rights and user lists read,
    // check result reset. Modules that read more host values extend it.
    virtual bool ReloadHostValues();
    virtual bool ReadConfiguration(const std::string& name) = 0;
    virtual void CheckHomogeneity() = 0;
    // The module's dialogs, run with RunModal; each answers its modal result.
    virtual int RunEditDialog(const std::wstring& caption) = 0;
    virtual int RunMapDialog(size_t map, const std::wstring& caption);
    // The edit dialog's caption: the form's text, a blank, the machine name. A module whose edit
    // is a map's scale inputs captions it with the map's title instead.
    virtual std::wstring EditCaption();
    // The map dialog's caption: the map's title, a blank, the machine name.
    virtual std::wstring MapCaption(size_t map);

    // The end of every check: the fault lines, joined by line breaks, become the report's text.
    void PublishFaults(const std::vector<std::wstring>& lines);
    // The same for the slot of one checked item, in a module whose report has a slot per item.
    void PublishFaults(size_t slot, const std::vector<std::wstring>& lines);
    // The descriptive text of an object; empty, the failure reported, when it cannot be read.
    std::wstring TitleOf(const std::string& name);

    bool LoadConfiguration() override;
    void Check() override { CheckHomogeneity(); }
    bool IsWatched(const std::string& name, int family) override;
    bool TakeEcho(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    bool FindActionTarget(int kind) override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    ActionOutcome RunAction(int kind) override;
    uint32_t RunningBit(int kind) const override;
    uint32_t RunningBits() const override;
    uint32_t ActionBits() const override;
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    StrategyForm form_;
    // The running action's write failed and ended it.
    bool writeFailed_ = false;
};
