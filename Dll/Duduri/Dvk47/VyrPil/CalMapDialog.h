#pragma once

#include "Framework/Dialogs/CalMapDialogBase.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPilInstance;

namespace vyrpil
{

// Controls of the map scale input dialog (template 1012).
enum CalMapControl : int
{
    IDD_MAP_SCALE_INPUTS = 1012,
    IDC_VERTICAL_INPUT = 1022,
    IDC_HORIZONTAL_INPUT = 1023,
    IDC_VERTICAL_LABEL = 1033,
    IDC_HORIZONTAL_LABEL = 1035,
    IDC_MAP_INPUTS_GROUP = 1036,
};

} // namespace vyrpil

// The pilot modules' form of the map scale input dialog: it chooses the two scale inputs of one
// module's pilot map, held in words 7 to 10 of the module record. Every variable of the four user
// lists is offered to every user. On OK it hands the record back through Edited().
class CZorCalMapDialog : public CZorCalMapDialogBase
{
public:
    CZorCalMapDialog(plat::Window* parent, CPilInstance& instance, std::wstring caption, size_t module);

    const std::vector<uint16_t>& Edited() const { return record_; }

protected:
    void OnOK() override;

private:
    std::vector<uint16_t> record_;
};
