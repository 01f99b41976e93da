#pragma once

#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <string>

// The strategy test module's record. Its configuration object is its table of 12 words: the
// header 2, 3, 5, then the identifier pairs of the edited map's vertical and horizontal inputs
// (words 4 and 6), of MAP_A's horizontal input (word 8) and of MAP_B's vertical input (word 10).
// A table of class 0 is not checked; every check of another marks the table's error flag, so the
// request log counts the checks. A table of the older 10-word layout is upgraded by the check, and
// the notification of that write skipped. FIX_INPUTS is watched as an object of another module.
class CStrInstance : public CStrategyInstance
{
public:
    CStrInstance(int32_t index, CModuleApp& app);

    // SEN: a change of FIX_INPUTS, read and checked only while no dialog is open.
    void OnInputsChanged(const std::string& name) { ObjectChanged(name, WATCH_INPUTS); }

protected:
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    int RunMapDialog(size_t map, const std::wstring& caption) override;
    bool IsWatched(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    bool DefersCheck(const std::string& name, int family) override;

private:
    static constexpr int WATCH_INPUTS = WATCH_MODULE;
    void UpgradeTable();
    int32_t inputs_ = 0;
};
