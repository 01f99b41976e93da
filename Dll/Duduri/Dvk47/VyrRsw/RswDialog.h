#pragma once

#include "SwitchLevels.h"

#include "Framework/Dialogs/ColorStatic.h"

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CRswInstance;

// The setting of the race switch's ON and OFF levels, each with a trackbar to
// approach it and a spin to make it precise, inside the measured variable's
// range, its value shown in the variable's own format. OK hands the levels to
// the frame's write of the table.
class CZorCalRswDialog : public plat::Dialog
{
public:
    CZorCalRswDialog(plat::Window* parent, CRswInstance& instance, std::wstring caption,
                     const std::vector<uint16_t>& table, const LevelRange& range);

    void ShowOnLevel();
    void ShowOffLevel();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void PostNcDestroy() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    // One of the two levels and its controls.
    struct Level
    {
        int32_t value = 0;
        int trackbar = 0;
        int spin = 0;
        int text = 0;
        CColorStatic* colours = nullptr;
    };

    void MapLevel(Level& level);
    void ShowLevel(const Level& level);
    void Step(Level& level, int delta);
    void Attach(Level& level);

    CRswInstance& instance_;
    std::wstring caption_;
    std::vector<uint16_t> copy_;
    LevelRange range_;
    CColorStatic onColours_;
    CColorStatic offColours_;
    Level on_;
    Level off_;
};
