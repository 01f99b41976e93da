#include "CalMapDialog.h"

#include "CmdInstance.h"
#include "DialogTexts.h"

#include "plat/Constants.h"

#include <algorithm>
#include <utility>

using namespace vyrcmd;

namespace
{

constexpr ScaleInputForm kForm{IDD_MAP_SCALE_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT, IDS_NO_DATA};

// Every selectable class is offered; the scale-input classes of the other lists are kept from a
// user without full rights, who may not change an input of those classes either.
ScaleInputRule MapRule(const CCmdInstance& inst)
{
    const auto& lists = inst.userLists;
    ScaleInputRule rule;
    rule.offered = lists[LST_SEL] | lists[LST_RME] | lists[LST_RXC] | lists[LST_RYC];
    rule.protectedClasses =
        lists[LST_SXC] | lists[LST_SYC] | lists[LST_PIL] | lists[LST_PID] | lists[LST_RXC] | lists[LST_RYC];
    rule.fullRights = inst.fullRights;
    rule.locksProtected = true;
    return rule;
}

} // namespace

CZorCalMapDialog::CZorCalMapDialog(plat::Window* parent, CCmdInstance& instance, std::wstring caption,
                                   uint32_t selector, size_t outputCount)
    : CZorCalMapDialogBase(parent, instance, std::move(caption), kForm, MapRule(instance)),
      output_(selector & SELECT_OUTPUT_MASK),
      verticalLow_((selector & SELECT_SECOND_MAP) ? REC_SECOND_VERTICAL : REC_FIRST_VERTICAL),
      horizontalLow_(verticalLow_ + 2)
{
    if (output_ < std::min(outputCount, instance.commandRecords.size()))
        record_ = instance.commandRecords[output_];
    record_.resize(RECORD_WORDS, 0);
    SetCurrentInput(vertical_, RecordInputId(record_, verticalLow_));
    SetCurrentInput(horizontal_, RecordInputId(record_, horizontalLow_));
}

void CZorCalMapDialog::OnOK()
{
    EndDialog(plat::IDOK);
    StoreInputId(record_, verticalLow_, verticalLow_ + 1, vertical_.id);
    StoreInputId(record_, horizontalLow_, horizontalLow_ + 1, horizontal_.id);
    edited_ = {{output_, record_}};
}
