#pragma once

#include "CommandRecord.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CModuleInstance;

// A second command map that the ECU also reads under a fixed name: the output whose map it is
// (derived afresh at each publication), and the fixed-name map the module keeps equal to it. The
// module's own writes set the mirror's echo bit in the instance's state, so that the notification
// of such a write is dropped once.
class CMapMirror
{
public:
    CMapMirror(std::string mapName, uint32_t echoBit) : mapName_(std::move(mapName)), echoBit_(echoBit) {}

    const std::string& MapName() const { return mapName_; }
    uint32_t EchoBit() const { return echoBit_; }
    // The linked output, -1 for none.
    int32_t Output() const { return output_; }
    void Unlink() { output_ = -1; }

    // A publication round: the outputs that still hold a mirrored code link again; the others let go.
    void BeginRound() { linkedThisRound_ = false; }
    void EndRound()
    {
        if (!linkedThisRound_)
            output_ = -1;
    }
    // The fixed-name map takes the output's second map (and its state flag) when the link is new,
    // then the record's scale inputs of that map.
    void Link(CModuleInstance& inst, size_t output, const std::string& secondMap,
              const vyrcmd::CommandRecord& record);

    // Whether a notification of `name` concerns the mirror linked to `linked`.
    bool Watches(const std::string& name, const std::string& linked) const;
    // The changed map is copied to the other one; a change of the fixed-name map goes on to a machine.
    bool CopyMap(CModuleInstance& inst, const std::string& name, const std::string& linked);
    bool CopyState(CModuleInstance& inst, const std::string& name) const;

    // A map that may be mirrored: read, and of a sound layout.
    static bool ReadMap(CModuleInstance& inst, const std::string& name, std::vector<uint16_t>& map);

private:
    bool Write(CModuleInstance& inst, const std::string& to, const std::vector<uint16_t>& map);

    std::string mapName_;
    uint32_t echoBit_;
    int32_t output_ = -1;
    bool linkedThisRound_ = false;
};
