#pragma once

#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <string>
#include <vector>

// The limiter module's record for one Calibset document: the configuration copy, the limiter
// table (the frame's table) and the last table that passed the format test, kept for the
// offline upgrade of the older layouts. Its maps, in order: cutoff, permission, modification,
// sliding speed.
class CLimInstance : public CStrategyInstance
{
public:
    CLimInstance(int32_t index, CModuleApp& app);

protected:
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    int RunMapDialog(size_t map, const std::wstring& caption) override;

private:
    bool ReadNames();
    // The offline instances turn an older layout into the current one, and put the kept table
    // back over any other layout; both are written at once.
    void UpgradeLimiterTable();
    void WriteOwnTable(const std::vector<uint16_t>& words);
    std::vector<std::wstring> ContentFaults();
    void BindScaleInputs();

    std::vector<uint16_t> configuration_;
    std::vector<uint16_t> kept_;
};
