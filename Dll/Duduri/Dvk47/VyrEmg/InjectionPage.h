#pragma once

#include "EditorPage.h"

// The Injection tab: the rails, the injection type and the injectors' peak-and-hold command.
class CZorCalEss : public CEditorPage
{
public:
    explicit CZorCalEss(CZorCalEmgDialog& editor);

    void Refresh() override;
    bool Store() override;

private:
    void UpdateControls();
    void OnPeakHoldClicked();
    void OnTuning();
    // No peak duration and no hold: no peak level, and the mode of bit 15 off.
    void DropEmptyPeakHold();

    uint16_t peakHoldModes_ = 0;
    uint16_t allowed_ = 0;
    int type_ = -1;
    int rails_ = 0;
    uint16_t peakDuration_ = 0, peakLevel_ = 0, holdLevel_ = 0;
};
