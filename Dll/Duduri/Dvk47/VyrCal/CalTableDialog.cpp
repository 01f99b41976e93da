#include "CalTableDialog.h"

#include "CalInstance.h"
#include "CalTable.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Protocol/MessageCaption.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MessageBox.h"
#include "plat/Static.h"

#include <cstdlib>

namespace
{

// Two ends closer than this give too coarse a position.
constexpr int32_t MINIMUM_SPAN = 1000;

} // namespace

CCalTableDialog::CCalTableDialog(uint32_t templateId, plat::Window* parent, CCalInstance& instance,
                                 std::wstring caption, size_t table, const ReadingFields& fields)
    : CCalDeviceDialog(templateId, parent), instance_(instance), caption_(std::move(caption)),
      working_(instance.WorkingCopy(table)), table_(table), converted_(instance.IsConverted(table)),
      fields_(fields)
{
}

void CCalTableDialog::SetPresentReading(int32_t value)
{
    present_ = value;
    ShowReading(fields_.present, value);
}

bool CCalTableDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    presentField_.Attach(Item<plat::Static>(fields_.present));
    miniField_.Attach(Item<plat::Static>(fields_.mini));
    maxiField_.Attach(Item<plat::Static>(fields_.maxi));
    return true;
}

void CCalTableDialog::OnDestroy()
{
    presentField_.Detach();
    miniField_.Detach();
    maxiField_.Detach();
}

void CCalTableDialog::ShowReading(int control, int32_t value)
{
    SetDlgItemText(control, instance_.ReadingText(table_, value));
}

void CCalTableDialog::ShowTextAlone(uint32_t textId)
{
    plat::ShowMessageBox(this, LoadTextW(textId), MessageBoxCaption(), MB_ERROR);
}

bool CCalTableDialog::EndsAccepted(const ResultTexts& texts)
{
    if (mini_ == -1 || maxi_ == -1)
    {
        ShowTextAlone(texts.notRecorded);
        return false;
    }
    if (std::abs(maxi_ - mini_) >= MINIMUM_SPAN)
        return true;
    ShowTextAlone(converted_ ? texts.spanConverted : texts.spanRaw);
    // Equal ends would make a table whose two axis points are equal, which no check accepts.
    return converted_ && mini_ != maxi_;
}

void CCalTableDialog::Accept(int32_t mini, int32_t maxi)
{
    vyrcal::SetResultWords(working_, mini, maxi);
    // A failed write has ended the action; the dialog still closes, and nothing is transmitted.
    instance_.WriteCalibrationTable(working_);
    EndDialog(plat::IDOK);
}
