#include "CalMotDialog.h"

#include "CalMapDialog.h"
#include "CmdInstance.h"
#include "DialogTexts.h"
#include "EditSelector.h"

#include "Framework/Tables/WordPair.h"

#include "plat/ComboBox.h"
#include "plat/Constants.h"

#include <algorithm>
#include <utility>

using namespace vyrcmd;

namespace
{

// Only the horizontal combo is the user's to choose.
constexpr ScaleInputForm kForm{IDD_MAP_SCALE_INPUTS, 0, IDC_HORIZONTAL_INPUT, IDS_NO_DATA};

} // namespace

CZorCalMotDialog::CZorCalMotDialog(plat::Window* parent, CCmdInstance& instance, std::wstring caption,
                                   uint32_t selector, size_t outputCount)
    : CZorCalMapDialogBase(parent, instance, std::move(caption), kForm,
                           StandardRule(instance.userLists, instance.fullRights)),
      output_(selector & SELECT_OUTPUT_MASK), secondMotor_((selector & SELECT_SECOND_MOTOR) != 0),
      low_((selector & SELECT_SECOND_MAP) ? REC_SECOND_HORIZONTAL : REC_SECOND_VERTICAL)
{
    record_ = RecordToEdit(output_ < outputCount ? instance.OutputAt(output_) : nullptr);
    SetCurrentInput(horizontal_, RecordInputId(record_, low_));
}

bool CZorCalMotDialog::OnInitDialog()
{
    CZorCalMapDialogBase::OnInitDialog();
    plat::ComboBox& deviation = Item<plat::ComboBox>(IDC_VERTICAL_INPUT);
    deviation.ResetContent();
    deviation.AddString(InputTitle(secondMotor_ ? "ECART_ELMOT_1" : "ECART_ELMOT_0"));
    deviation.SetCurSel(0);
    deviation.EnableWindow(false);
    return true;
}

void CZorCalMotDialog::OnOK()
{
    EndDialog(plat::IDOK);
    StorePairInput(record_, low_, horizontal_.id);
    edited_ = {{output_, record_}};
}
