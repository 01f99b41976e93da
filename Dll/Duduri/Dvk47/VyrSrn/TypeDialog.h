#pragma once

#include "SensorDescriptor.h"

#include "Framework/Dialogs/PictureCtrl.h"

#include "plat/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CSrnInstance;

// The sensor type action's dialog: inductive or Hall effect, among the types the ECU allows for
// the sensor, with the warning that the choice moves the reference. It edits a copy of the
// sensor's configuration table, which its OK hands to the instance.
class CZorCalSrnDialog : public plat::Dialog
{
public:
    CZorCalSrnDialog(plat::Window* parent, CSrnInstance& instance, std::wstring caption, size_t sensorIndex);

    const std::vector<uint16_t>& Table() const { return table_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    bool Allows(uint16_t config) const;

    CSrnInstance& instance_;
    std::wstring caption_;
    SensorHeader header_;
    std::vector<uint16_t> table_;
    // The warning picture on static 1082; no text has its id, so it is no link.
    CPictureCtrl picture_;
};
