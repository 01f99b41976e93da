#pragma once

#include "plat/PropertySheet.h"

#include <cstdint>
#include <vector>

class CGeaInstance;
class CGeaSettingDialog;

// The full sheet's upshift intervention page (template 1013): ignition cut and ignition
// modification at upshifting, each offered only when the ECU has it.
class CGeaUpshiftPage : public plat::PropertyPage
{
public:
    explicit CGeaUpshiftPage(CGeaSettingDialog& owner);

protected:
    bool OnInitDialog() override;

private:
    void OnIgnitionCut();
    void OnIgnitionModification();

    CGeaInstance& instance_;
    std::vector<uint16_t>& table_;
};

// The full sheet's downshift intervention page (template 1014): throttle modification (autoblip)
// and ignition cut at downshifting, offered only with an analog switch, when the ECU has them and,
// for the throttle, a motorised throttle. The switch may change on its page, so the boxes follow
// each time the page becomes active. A disabled box leaves its bit: OK trims what may not stay.
class CGeaDownshiftPage : public plat::PropertyPage
{
public:
    explicit CGeaDownshiftPage(CGeaSettingDialog& owner);

protected:
    bool OnInitDialog() override;
    void OnSetActive() override;

private:
    void RefreshBoxes();
    void OnThrottleModification();
    void OnIgnitionCut();

    CGeaSettingDialog& owner_;
    CGeaInstance& instance_;
    std::vector<uint16_t>& table_;
};
