#pragma once

#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The complementary commands module's record. Its configuration object (the size, then for each
// command the identifiers of its command table and of its map) names 16-byte command tables
// whose words 4-5 and 6-7 hold the map's vertical and horizontal scale inputs. Each command is
// checked on its own, in its own report slot, and its state is published in the text variable
// "ETAT_" + the command table's name. The one action chooses a command map's two inputs.
class CCmpInstance : public CStrategyInstance
{
public:
    CCmpInstance(int32_t index, CModuleApp& app);

    void WriteEditedTable(const std::vector<uint16_t>& edited) override;

    // The command of the running action, and the one whose dialog has not yet written its
    // table (-1 for none): a change of that command is checked at the action's cancel.
    int actionCommand = -1;
    int editedCommand = -1;
    std::vector<std::vector<uint16_t>> commandTables;
    std::vector<int32_t> checkResults;
    std::vector<std::string> commandTableNames;
    std::vector<std::string> stateNames;

protected:
    bool ReadConfiguration(const std::string& name) override;
    // The whole configuration at the load; the deferred command at the action's cancel.
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    int RunMapDialog(size_t map, const std::wstring& caption) override;
    std::wstring MapCaption(size_t map) override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    bool FindActionTarget(int kind) override;
    int32_t ActionCheckResult(int kind) const override;
    bool IsWatched(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    void FreeTables() override;
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    bool ReadCommand(int32_t tableId, int32_t mapId);
    std::optional<size_t> CommandOf(const std::string& tableName) const;
    // A change of a command table: read again, then checked or deferred.
    bool TableChanged(const std::string& name);
    bool IsActionCommand() const;

    void CheckCommand(size_t command);
    std::vector<std::wstring> CommandFaults(size_t command);
    void BindScales(size_t command);
    void WriteStateText(size_t command);
    // The configuration's result for the save: an error in any command is an error.
    void SumUpResults();

    std::optional<size_t> owedCommand_;
};
