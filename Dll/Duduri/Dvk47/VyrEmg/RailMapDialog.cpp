#include "RailMapDialog.h"

#include "EmgControls.h"
#include "EmgInstance.h"
#include "StringIds.h"

#include "Framework/Tables/WordPair.h"

#include <utility>

namespace
{

const ScaleInputForm kForm{IDD_MAP_SCALES, IDC_MAP_VERTICAL, IDC_MAP_HORIZONTAL, IDS_NO_DATA};

} // namespace

CZorCalMapDialog::CZorCalMapDialog(plat::Window* parent, CEmgInstance& instance, std::wstring caption,
                                   size_t wordIndex, const std::vector<uint16_t>& engine)
    : CZorCalMapDialogBase(parent, instance, std::move(caption), kForm,
                           StandardRule(instance.userLists, instance.fullRights)),
      emg_(instance), wordIndex_(wordIndex), engineCopy_(engine)
{
    SetCurrentInput(vertical_, PairValue(engineCopy_, wordIndex_));
    SetCurrentInput(horizontal_, PairValue(engineCopy_, wordIndex_ + 2));
}

void CZorCalMapDialog::OnOK()
{
    plat::Dialog::OnOK();
    StorePairInput(engineCopy_, wordIndex_, vertical_.id);
    StorePairInput(engineCopy_, wordIndex_ + 2, horizontal_.id);
    emg_.WriteEngineScales(engineCopy_);
}
