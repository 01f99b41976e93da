#pragma once

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CGeaInstance;

// The gearbox setting dialog (template 1015): it edits a copy of the gearbox table and on OK
// hands it to the frame's WriteEditedTable, which writes it when it changed.
class CGeaSettingDialog : public plat::Dialog
{
public:
    CGeaSettingDialog(plat::Window* parent, CGeaInstance& instance, std::wstring caption,
                      const std::vector<uint16_t>& table);

    const std::vector<uint16_t>& Table() const { return table_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CGeaInstance& instance_;
    std::wstring caption_;
    std::vector<uint16_t> table_;
};
