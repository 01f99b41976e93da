#pragma once

#include "AngleTuningDialog.h"

// The reference tuning of a camshaft phase sensor's mark (template 1019).
class CZorCalPhaDialog : public CAngleTuningDialog
{
public:
    CZorCalPhaDialog(plat::Window* parent, CSrnInstance& instance, std::wstring caption, int32_t startAngle);

protected:
    void OnOK() override;
    void OnCancel() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;
};
