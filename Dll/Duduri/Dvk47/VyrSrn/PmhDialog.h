#pragma once

#include "AngleTuningDialog.h"

// The top dead centre reference tuning of the RPM sensor's mark (template 1020), which can also
// hold the ignition advance fixed so that the mark can be tuned against a stroboscopic light.
class CZorCalPmhDialog : public CAngleTuningDialog
{
public:
    CZorCalPmhDialog(plat::Window* parent, CSrnInstance& instance, std::wstring caption, int32_t startAngle);

protected:
    bool OnInitDialog() override;
    void PostNcDestroy() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    intptr_t OnAdvanceSpin(plat::Notification& n);

    // Whole degrees, ADVANCE_ZERO for none; -1 until the advance spin is first used.
    int fixedAdvance_ = -1;
    CColorStatic advanceColours_;
};
