#include "CalMapDialog.h"

#include "CmdInstance.h"
#include "DialogTexts.h"

#include "Framework/Tables/WordPair.h"

#include "plat/Constants.h"

#include <algorithm>
#include <utility>

using namespace vyrcmd;

namespace
{

constexpr ScaleInputForm kForm{IDD_MAP_SCALE_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT, IDS_NO_DATA};

} // namespace

CZorCalMapDialog::CZorCalMapDialog(plat::Window* parent, CCmdInstance& instance, std::wstring caption,
                                   uint32_t selector, size_t outputCount)
    // Every selectable class is offered; the other scale-input lists are kept from a user without
    // full rights, who may not change an input of those classes either.
    : CZorCalMapDialogBase(parent, instance, std::move(caption), kForm,
                           WideRule(instance.userLists, instance.fullRights)),
      output_(selector & SELECT_OUTPUT_MASK),
      verticalLow_((selector & SELECT_SECOND_MAP) ? REC_SECOND_VERTICAL : REC_FIRST_VERTICAL),
      horizontalLow_(verticalLow_ + 2)
{
    record_ = RecordToEdit(output_ < outputCount ? instance.OutputAt(output_) : nullptr);
    SetCurrentInput(vertical_, RecordInputId(record_, verticalLow_));
    SetCurrentInput(horizontal_, RecordInputId(record_, horizontalLow_));
}

void CZorCalMapDialog::OnOK()
{
    EndDialog(plat::IDOK);
    StorePairInput(record_, verticalLow_, vertical_.id);
    StorePairInput(record_, horizontalLow_, horizontal_.id);
    edited_ = {{output_, record_}};
}
