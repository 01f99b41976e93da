#pragma once

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CCanInstance;

// The controls of the restricted dialog's template (the module names the template).
enum CanBusTypeControl : int
{
    IDC_CAN_TYPE_GROUP = 1095,
    IDC_CAN_TYPE = 1097,
    IDC_CAN_TYPE_LABEL = 1099,
    IDC_CAN_TYPE_NOTE_GROUP = 1101,
    IDC_CAN_TYPE_NOTE = 1103,
};

// The setting of a user without full rights: only "Not activated" or a special bus type may be
// chosen, and only while the table has no frame variable, no reception frame and such a type. A
// table whose last check was not valid is replaced by the empty configuration with the choice.
class CZorPosCanDialog : public plat::Dialog
{
public:
    CZorPosCanDialog(plat::Window* parent, CCanInstance& instance, std::wstring caption,
                     const std::vector<uint16_t>& busHeader, const std::vector<uint16_t>& table);

    bool TypeChangeable() const { return typeChangeable_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    void FillBusTypeCombo();

    CCanInstance& instance_;
    std::wstring caption_;
    int selectedEntry_ = 0;
    size_t typeWordIndex_ = 0;
    bool typeChangeable_ = false;
    std::vector<uint16_t> busHeader_;
    std::vector<uint16_t> table_;
    std::vector<int32_t> entryTypes_;
};
