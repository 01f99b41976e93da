#pragma once

#include "CommandRecord.h"
#include "EditedOutputs.h"

#include "Framework/Dialogs/CalMapDialogBase.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CCmdInstance;

// The dialog that chooses the horizontal scale input of an electric-motor or motorised-throttle
// PID map (template 1012). The vertical input is the motor's position deviation, shown in the
// vertical combo and not to be changed. The choice is stored in the command record of the output
// that drives the motor: words 12 and 13 for the derivative map, 14 and 15 for the integral map.
// On OK the record is handed back through Edited().
class CZorCalMotDialog : public CZorCalMapDialogBase
{
public:
    // selector: the output in the low half, SELECT_SECOND_MAP for the integral map,
    // SELECT_SECOND_MOTOR for the second motor's (or the throttle's) map.
    CZorCalMotDialog(plat::Window* parent, CCmdInstance& instance, std::wstring caption, uint32_t selector,
                     size_t outputCount);

    // Filled by OK: this output's record alone.
    const vyrcmd::EditedOutputs& Edited() const { return edited_; }
    const ScaleInput& Input() const { return horizontal_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    size_t output_;
    bool secondMotor_;
    size_t low_;
    vyrcmd::CommandRecord record_;
    vyrcmd::EditedOutputs edited_;
};
