#pragma once

#include "Framework/Dialogs/HelpPopup.h"

#include <cstdint>
#include <vector>

// The controls of one setting of the peak-and-hold dialog.
struct PeakHoldControls
{
    int group;
    int value; // the text that shows the setting
    int label;
    int trackbar;
    int spin;
};

// One module's ids for the peak-and-hold dialog: template, controls, texts and help table.
struct PeakHoldForm
{
    uint32_t templateId;
    PeakHoldControls duration;
    PeakHoldControls peak;
    PeakHoldControls hold;
    uint32_t titleText;
    uint32_t noPeakText;
    uint32_t noPeakRegulationText;
    uint32_t noHoldRegulationText;
    uint32_t durationHelpText;
    uint32_t peakHelpText;
    uint32_t holdHelpText;
    std::vector<HelpRange> help;
    // The wording of the title and of two labels differs between the modules.
    const wchar_t* title;
    const wchar_t* peakLabel;
    const wchar_t* holdLabel;
};

// The auxiliary outputs module's form (template 1014, texts 17200 and 19100).
const PeakHoldForm& CmdPeakHoldForm();
// The engine configuration module's form (template 1014, texts 17700 and 21000).
const PeakHoldForm& EmgPeakHoldForm();
