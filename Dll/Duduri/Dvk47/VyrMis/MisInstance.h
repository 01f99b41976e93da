#pragma once

#include "Framework/Protocol/ConfigInstance.h"

#include <cstdint>
#include <string>
#include <vector>

// The module's two actions.
inline constexpr int ACTION_CUTOFF = 0;
inline constexpr int ACTION_COIL = 1;

// The running bit of each action; one action at a time per document.
inline constexpr uint32_t STATE_CUTOFF_RUNNING = STATE_ACTION_RUNNING;
inline constexpr uint32_t STATE_COIL_RUNNING = 0x40;

// The Calibset item of the cutoff action.
inline constexpr const char* CUTOFF_ITEM = "PERM_COUDECEL_0";

// One Calibset document's record: no configuration of its own, only the tuning actions of two
// single items, each begun by the host and ended per object.
class CMisInstance : public CConfigInstance
{
public:
    CMisInstance(int32_t index, CModuleApp& app) : CConfigInstance(index, app) {}

    // The cutoff action: begin, cancel and end of transmission of its item.
    void BeginCutoff(const std::string& name) { BeginAction(name, ACTION_CUTOFF); }
    void CancelCutoff(const std::string& name);
    void CutoffTransmitted(const std::string& name);

    // The coil loading action: begin, cancel and end of transmission of its map.
    void BeginCoil(const std::string& name) { BeginAction(name, ACTION_COIL); }
    void CancelCoil(const std::string& name);
    void CoilTransmitted(const std::string& name);

    // The last value of the cutoff item read or written; -1 until read.
    int32_t cutoffValue = -1;
    // The coil loading action's map, and the copies of the map and of the engine and flywheel
    // tables it works on. Host data: every read is bounds-checked.
    std::string coilMapName;
    std::vector<uint16_t> coilMap;
    std::vector<uint16_t> engineTable;
    std::vector<uint16_t> flywheelTable;

protected:
    bool KeepsConfiguration() const override { return false; }
    // Never opened: the module has no open export.
    bool LoadConfiguration() override { return false; }
    void Check() override {}
    bool FindActionTarget(int kind) override;
    ActionOutcome RunAction(int kind) override;
    uint32_t RunningBit(int kind) const override;
    uint32_t RunningBits() const override;

private:
    ActionOutcome RunCutoff();
    // The item exists, its data came from the machine and its value was read.
    bool ReadCutoff();
    ActionOutcome RunCoil();
    // The map and the engine and flywheel tables came from the machine, were read and have their
    // layouts.
    bool ReadCoilTables();
};
