#pragma once

#include "CommandRecord.h"
#include "EditSelector.h"
#include "EditedOutputs.h"

#include "Framework/Dialogs/CalMapDialogBase.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CCmdInstance;

// Controls of the map scale input dialog (template 1012), shared with the PID map dialog.
enum CalMapControl : int
{
    IDD_MAP_SCALE_INPUTS = 1012,
    IDC_VERTICAL_INPUT = 1022,
    IDC_HORIZONTAL_INPUT = 1023,
    IDC_VERTICAL_LABEL = 1033,
    IDC_HORIZONTAL_LABEL = 1035,
    IDC_MAP_INPUTS_GROUP = 1073,
};

// The auxiliary outputs module's form of the map scale input dialog: it chooses the two scale
// inputs of one command map of an output, stored in the output's command record (words 8 to 11
// for the first map, 12 to 15 for the second). On OK it hands the record back through Edited().
class CZorCalMapDialog : public CZorCalMapDialogBase
{
public:
    CZorCalMapDialog(plat::Window* parent, CCmdInstance& instance, std::wstring caption, uint32_t selector,
                     size_t outputCount);

    // Filled by OK: this output's record alone.
    const vyrcmd::EditedOutputs& Edited() const { return edited_; }

protected:
    void OnOK() override;

private:
    size_t output_;
    size_t verticalLow_;
    size_t horizontalLow_;
    vyrcmd::CommandRecord record_;
    vyrcmd::EditedOutputs edited_;
};
