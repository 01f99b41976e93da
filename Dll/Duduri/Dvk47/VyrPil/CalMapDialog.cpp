#include "CalMapDialog.h"

#include "PilInstance.h"
#include "StringIds.h"

#include "Framework/Tables/WordPair.h"

#include "plat/Constants.h"

#include <utility>

using namespace vyrpil;

namespace
{

constexpr ScaleInputForm kForm{IDD_MAP_SCALE_INPUTS, IDC_VERTICAL_INPUT, IDC_HORIZONTAL_INPUT, IDS_NO_DATA};

VariableRule PilotRule(const CPilInstance& inst)
{
    return {inst.lstSel | inst.lstRme | inst.lstRxc | inst.lstRyc, 0, true};
}

} // namespace

CZorCalMapDialog::CZorCalMapDialog(plat::Window* parent, CPilInstance& instance, std::wstring caption,
                                   size_t module)
    : CZorCalMapDialogBase(parent, instance, std::move(caption), kForm, PilotRule(instance)),
      record_(EditedRecord(instance.RecordOf(module)))
{
    SetCurrentInput(vertical_, PairValue(record_, REC_VERTICAL_LOW));
    SetCurrentInput(horizontal_, PairValue(record_, REC_HORIZONTAL_LOW));
}

// An input the user did not touch keeps its identifier, candidate or not.
void CZorCalMapDialog::OnOK()
{
    EndDialog(plat::IDOK);
    StorePairInput(record_, REC_VERTICAL_LOW, vertical_.id);
    StorePairInput(record_, REC_HORIZONTAL_LOW, horizontal_.id);
}
