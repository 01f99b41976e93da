#pragma once

#include "plat/PropertySheet.h"

#include <cstdint>
#include <vector>

class CGeaSettingDialog;

// The full sheet's shift page (template 1011): the blanking time and the minimum RPM and
// accelerator values of the interventions. Leaving it refuses a value beyond its limit.
class CGeaShiftPage : public plat::PropertyPage
{
public:
    explicit CGeaShiftPage(CGeaSettingDialog& owner);

protected:
    void DoDataExchange(plat::DataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnKillActive() override;

private:
    // The first value beyond its limit: its edit gets the focus and its box shows; false then.
    bool ValuesWithinLimits();

    CGeaSettingDialog& owner_;
    std::vector<uint16_t>& table_;
    uint32_t blankingTime_ = 0;
    uint32_t downshiftMinRpm_ = 0;
    uint32_t upshiftMinRpm_ = 0;
    uint32_t upshiftMinThrottle_ = 0;
};
