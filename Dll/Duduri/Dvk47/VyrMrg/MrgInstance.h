#pragma once

#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <string>
#include <vector>

// The rev averaging module's record. Its configuration object (three 32-bit words: the size,
// then the identifiers of the rev averaging table and map) names a 10-byte table whose words 3
// and 4 hold the map's vertical scale input; the one action chooses that input. A table the ECU
// does not know (attribute 12 answering 0) leaves the table name empty: nothing is checked.
class CMrgInstance : public CStrategyInstance
{
public:
    CMrgInstance(int32_t index, CModuleApp& app);

protected:
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    std::wstring EditCaption() override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    void FreeTables() override { table.clear(); }

private:
    std::vector<std::wstring> TableFaults();
    // Tells the host the map's vertical scale input: the table's after a check that could
    // confirm it, none otherwise.
    void BindMapScale();

    std::string mapName_;
};
