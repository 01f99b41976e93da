#pragma once

#include "plat/Dialog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CStrategyInstance;

// The limiter configuration dialog: the engine command the limiter acts on (among the allowed
// targets of the configuration), the race and launch limits, the launch limiter's leave and
// re-arm conditions and the race limiter hysteresis. It edits a copy of the limiter table and on
// OK hands it to the frame's WriteEditedTable.
class CZorCalLimDialog : public plat::Dialog
{
public:
    CZorCalLimDialog(plat::Window* parent, CStrategyInstance& instance, std::wstring caption,
                     const std::vector<uint16_t>& configuration, const std::vector<uint16_t>& table);

protected:
    void DoDataExchange(plat::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    void FillTargetCombo();
    int TargetIndexFromText(const std::wstring& text) const;
    void OnSelendokTarget();
    void OnCloseupTarget();

    CStrategyInstance& instance_;
    std::wstring caption_;
    uint16_t allowed_ = 0;
    std::vector<uint16_t> table_;
    int targetIndex_ = 0;
    std::array<int32_t, 7> values_{};
    std::wstring targetText_;
    int kept_ = 0;
};
