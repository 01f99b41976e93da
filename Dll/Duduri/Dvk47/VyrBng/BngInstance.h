#pragma once

#include "Framework/Strategy/StrategyInstance.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// The bang-bang module's record. Its configuration object (six 32-bit words: the size, then the
// identifiers of the bang-bang table, the measurement-input table, the command configuration
// table, the state map and the activation value) names a 16-bit table whose words 4-5 and 6-7
// hold the state map's vertical and horizontal scale inputs; the one action chooses them. The
// inputs must be active measurements while bang-bang is activated, and no throttle position
// while a motorised throttle is commanded.
class CBngInstance : public CStrategyInstance
{
public:
    CBngInstance(int32_t index, CModuleApp& app);

    // SEN, CMD, MAX: the measurement inputs, the commands, the activation value. Each is read
    // again; while the dialog is open its check waits for the cancel of the action.
    void OnInputsChanged(const std::string& name) { ObjectChanged(name, WATCH_INPUTS); }
    void OnCommandsChanged(const std::string& name) { ObjectChanged(name, WATCH_COMMANDS); }
    void OnActivationChanged(const std::string& name) { ObjectChanged(name, WATCH_ACTIVATION); }

protected:
    bool ReloadHostValues() override;
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    std::wstring EditCaption() override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    bool IsWatched(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    void FreeTables() override;

private:
    static constexpr int WATCH_INPUTS = WATCH_MODULE;
    static constexpr int WATCH_COMMANDS = WATCH_MODULE + 1;
    static constexpr int WATCH_ACTIVATION = WATCH_MODULE + 2;

    bool ReadNamedTable(uint32_t id, std::string& name, std::vector<uint16_t>& words);
    // Whether the host says the table came from the machine: its class bits exactly 0x80000000.
    bool FromMachine(const std::string& name);
    void BuildActiveInputs();
    void BuildCommandCodes();
    std::vector<std::wstring> TableFaults();
    // The input of a pair, with its line when the input names nothing.
    int32_t InputOf(size_t low, uint32_t unknownLine, std::vector<std::wstring>& lines);
    void ActivationFaults(int32_t vertical, int32_t horizontal, std::vector<std::wstring>& lines);
    bool IsInactive(int32_t input) const;
    bool IsThrottle(int32_t input) const;
    void BindStateMapScales();

    std::string mapName_, activationName_, inputsName_, commandsName_;
    int32_t activation_ = -1;
    // POS_THROTTLE_0, PAP_BANK_0, PAP_BANK_1; -1 for one the Calibset lacks.
    std::array<int32_t, 3> throttleIds_{-1, -1, -1};
    std::vector<uint16_t> inputsTable_, commandsTable_;
    std::set<uint16_t> commandCodes_;
    // Measurement identifier -> whether its input is connected.
    std::map<uint32_t, bool> activeInputs_;
};
