#pragma once

#include "CalTableDialog.h"

// The manual potentiometer calibration (template 1002) of PA0, PA1 and PED: the user records the
// present reading at the closed (released) end as mini and at the open (pushed) end as maxi.
class CCalPotDialog : public CCalTableDialog
{
public:
    // The texts of one kind of potentiometer: throttle or pedal.
    struct Texts
    {
        uint32_t present, closed, open, help;
        ResultTexts result;
    };
    static const Texts& ThrottleTexts();
    static const Texts& PedalTexts();

    CCalPotDialog(plat::Window* parent, CCalInstance& instance, std::wstring caption, size_t table,
                  const Texts& texts);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnRecordMini();
    void OnRecordMaxi();

    const Texts& texts_;
};
