#include "CalCtoDialog.h"

#include "CmdInstance.h"
#include "ConfigurationCodes.h"
#include "DialogTexts.h"
#include "ScaleInputWords.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Protocol/MessageCaption.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/DataExchange.h"
#include "plat/Format.h"
#include "plat/MainWindow.h"
#include "plat/MessageBox.h"
#include "plat/ParseInt.h"

#include <algorithm>
#include <utility>

using namespace vyrcmd;

namespace
{

constexpr uint32_t kKeptModes = MODE_PUSH_PULL | MODE_PUSH_PULL_FIXED | MODE_PEAK_HOLD_FIXED;

} // namespace

CZorCalCtoDialog::CZorCalCtoDialog(plat::Window* parent, CCmdInstance& instance, std::wstring caption,
                                   size_t output, size_t outputCount)
    : plat::Dialog(IDD_REV_COUNTER, parent), instance_(instance), caption_(std::move(caption)),
      output_(output), outputCount_(std::min(outputCount, instance.OutputCount())),
      record_(RecordToEdit(instance.OutputAt(output)))
{
    if (const Output* o = instance_.OutputAt(output_))
        caps_ = o->caps;
}

// A valid twin that holds a code of a twin pair ties this output to it.
bool CZorCalCtoDialog::TwinForbidsSetting() const
{
    const size_t twin = caps_.twin;
    const Output* o = twin < outputCount_ && twin != output_ ? instance_.OutputAt(twin) : nullptr;
    return o && o->checkResult == CHECK_OK && TwinRole(o->Code()) != ROLE_NONE;
}

bool CZorCalCtoDialog::OnInitDialog()
{
    if (TwinForbidsSetting())
    {
        plat::ShowMessageBox(plat::MainWindow(), caption_ + L"\n" + LoadTextW(IDS_REV_COUNTER_TWIN_PAIRED),
                             MessageBoxCaption(), MB_ERROR);
        EndDialog(plat::IDCANCEL);
        return true;
    }
    SetWindowText(caption_);
    SetDlgItemText(IDC_REV_COUNTER_GROUP, instance_.OutputTitle(output_));

    record_[REC_CODE] = CODE_REV_COUNTER;
    minimum_ = GetCommandConfigurationProperty(PROP_PARAMETER_MIN, CODE_REV_COUNTER, instance_.limits);
    maximum_ = GetCommandConfigurationProperty(PROP_PARAMETER_MAX, CODE_REV_COUNTER, instance_.limits);
    uint32_t pulses = record_[REC_PARAMETER];
    pulses = std::min(std::max(pulses, minimum_), maximum_);
    record_[REC_PARAMETER] = static_cast<uint16_t>(std::min<uint32_t>(pulses, 0xFFFF));

    SetDlgItemText(IDC_REV_NOTE,
                   LoadTextW(GetCommandConfigurationProperty(PROP_NOTE, CODE_REV_COUNTER, instance_.limits)));
    FillPulseList();
    GotoDlgCtrl(GetDlgItem(IDC_PULSE_LIST));
    return false;
}

void CZorCalCtoDialog::FillPulseList()
{
    plat::ComboBox& list = Item<plat::ComboBox>(IDC_PULSE_LIST);
    list.ResetContent();
    // The count lives in a 16-bit word: larger bounds would offer values that cannot be stored.
    const uint32_t top = std::min<uint32_t>(maximum_, 0xFFFF);
    int selected = 0;
    for (uint32_t pulses = minimum_; pulses <= top; ++pulses)
    {
        const int entry = list.AddString(plat::FormatW(L"%.2u", pulses));
        if (pulses == record_[REC_PARAMETER])
            selected = entry;
    }
    list.SetCurSel(list.GetCount() > 0 ? selected : -1);
}

void CZorCalCtoDialog::DoDataExchange(plat::DataExchange& dx)
{
    dx.ComboText(IDC_PULSE_LIST, selectedText_);
}

void CZorCalCtoDialog::OnOK()
{
    plat::Dialog::OnOK();
    if (!IsEnding())
        return;
    if (const std::optional<int32_t> pulses = plat::ParseInt(selectedText_, plat::IntSyntax::DecimalOrHex))
        record_[REC_PARAMETER] = static_cast<uint16_t>(*pulses);
    std::copy(kRecordStructureWords.begin(), kRecordStructureWords.end(), record_.begin() + 1);
    record_[REC_MODE] = static_cast<uint16_t>(caps_.modes & kKeptModes);
    ClearUnusedScaleInputs(
        record_, GetCommandConfigurationProperty(PROP_MAP_FLAGS, record_[REC_CODE], instance_.limits));
    std::fill(record_.begin() + REC_PEAK_DURATION, record_.end(), 0);
    edited_ = {{output_, record_}};
}
