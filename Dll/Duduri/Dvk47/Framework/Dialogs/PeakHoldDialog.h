#pragma once

#include "Framework/Dialogs/PeakHoldForm.h"

#include "plat/Dialog.h"

#include <cstdint>
#include <string>

// The settings of a peak-and-hold current command, six words in this order, owned by the
// caller. Durations in microseconds, levels in milliamperes.
struct CPeakHoldSettings
{
    uint16_t maxDuration;
    uint16_t maxLevel;
    uint16_t levelStep;
    uint16_t duration;  // 0: no peak
    uint16_t peakLevel; // 0: no peak regulation
    uint16_t holdLevel; // 0: no hold regulation
};
static_assert(sizeof(CPeakHoldSettings) == 12);

// Tunes the peak duration and the peak and hold levels (the levels in steps of levelStep) with
// a trackbar and a spin each. The settings change only when the dialog ends with IDOK; a step
// of 0 ends it at once with IDCANCEL.
class CZorPeakHoldDialog : public plat::Dialog
{
public:
    // caption: the title text of the module, one blank, the machine name.
    CZorPeakHoldDialog(CPeakHoldSettings& settings, plat::Window* parent, std::wstring caption,
                       const PeakHoldForm& form);

    uint32_t PeakPosition() const { return peakPos_; }
    uint32_t LevelPositions() const { return levelPositions_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    // One of the three settings: its value, its bound and how its text reads.
    struct Setting
    {
        uint32_t* value;
        uint32_t bound;
        const PeakHoldControls& ids;
        uint32_t zeroText;
        uint32_t scale; // shown as value x scale
    };
    Setting DurationSetting();
    Setting PeakSetting();
    Setting HoldSetting();

    void ShowValue(const Setting& s);
    void ReadTrackbar(const Setting& s);
    void Step(const Setting& s, int delta);
    void MapSetting(Setting (CZorPeakHoldDialog::*setting)(), const PeakHoldControls& ids);

    CPeakHoldSettings& settings_;
    const PeakHoldForm& form_;
    std::wstring caption_;
    uint32_t maxDuration_;
    uint32_t duration_;
    uint32_t step_;
    uint32_t levelPositions_ = 0;
    uint32_t peakPos_ = 0;
    uint32_t holdPos_ = 0;
};
