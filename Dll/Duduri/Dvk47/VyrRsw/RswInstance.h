#pragma once

#include "SwitchLevels.h"

#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <string>
#include <vector>

// The change notification of the measurement-input table (SEN), besides the
// race switch table's.
inline constexpr int WATCH_INPUTS = WATCH_MODULE;

// The race switch module's record. Its configuration object (four 32-bit words:
// the size, then the identifiers of the race switch table, of the
// measurement-input table and of the race switch input) names a 6-byte table
// holding the switch's ON and OFF levels, raw values of the variable the
// calculated switch is computed from; the check keeps both inside that
// variable's range. The one action tunes the two levels. It reads no user lists
// and no access level.
class CRswInstance : public CStrategyInstance
{
public:
    CRswInstance(int32_t index, CModuleApp& app);

    // The calculated switch and its measured variable were found in the
    // measurement-input table.
    bool switchFound = false;
    int32_t measuredId = -1;
    std::string measuredName;
    std::string inputsTableName;
    std::vector<uint16_t> inputsTable;
    int32_t switchId = 0;

protected:
    bool ReloadHostValues() override;
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    // The begin is gated on the table's class, not on the check's result.
    bool FindActionTarget(int kind) override;
    int32_t ActionCheckResult(int kind) const override;
    bool IsWatched(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    void FreeTables() override;

private:
    void FindSwitchInput();
    std::vector<std::wstring> TableFaults();
};
