#pragma once

#include "Framework/Dialogs/ColorStatic.h"

#include "plat/Dialog.h"

#include <cstdint>
#include <string>

class CSrnInstance;

// The controls of one reference tuning template.
struct AngleTuningForm
{
    uint32_t templateId;
    int slider;     // whole degrees, 0 to 720
    int degrees;    // the whole degrees' static
    int coarse;     // one degree a click
    int hundredths; // the hundredths' static
    int fine;       // a tenth a click
};

// What both reference tuning dialogs share: a modeless dialog whose slider and spins move the
// sensor's reference angle live, each step written (and sent to a connected machine) at once.
class CAngleTuningDialog : public plat::Dialog
{
public:
    CAngleTuningDialog(const AngleTuningForm& form, plat::Window* parent, CSrnInstance& instance,
                       std::wstring caption, int32_t startAngle);

    int32_t CurrentAngle() const { return currentAngle_; }

protected:
    bool OnInitDialog() override;
    void PostNcDestroy() override;

    CSrnInstance& instance_;
    const int32_t startAngle_;

private:
    using Step = uint32_t (*)(uint32_t hundredths, int delta);

    intptr_t OnDrawSlider(plat::Notification& n);
    intptr_t OnSpin(plat::Notification& n, Step step);
    void UpdateAngleTexts();

    AngleTuningForm form_;
    std::wstring caption_;
    int32_t currentAngle_;
    CColorStatic degreesColours_;
    CColorStatic hundredthsColours_;
};
