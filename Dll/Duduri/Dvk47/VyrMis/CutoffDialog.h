#pragma once

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

// Controls of the deceleration cutoff dialog.
enum CutoffControl : int
{
    IDD_CUTOFF = 1011,
    IDC_CUTOFF_GROUP = 1086,
    IDC_CUTOFF_TYPE = 1087,
    IDC_CUTOFF_LABEL = 1088,
    IDC_CUTOFF_NOTE_GROUP = 1089,
    IDC_CUTOFF_NOTE = 1090,
};

// The modal dialog that chooses the deceleration cutoff type, 0 to 3; a value read from the
// Calibset shows as its two low bits.
class CZorCalCutDialog : public plat::Dialog
{
public:
    CZorCalCutDialog(plat::Window* parent, std::wstring caption, int32_t value);

    int32_t Value() const { return value_; }

protected:
    bool OnInitDialog() override;

private:
    void OnSelEndOk();
    void OnCloseUp();

    std::wstring caption_;
    int32_t value_;
    int index_ = 0;
    // The value of each combo entry, in combo order.
    std::vector<int32_t> values_;
};
