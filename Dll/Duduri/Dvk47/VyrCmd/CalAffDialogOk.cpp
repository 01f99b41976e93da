#include "CalAffDialog.h"

#include "CmdInstance.h"
#include "ConfigurationCodes.h"
#include "DialogTexts.h"
#include "ScaleInputWords.h"

#include "Framework/Host/FailedRequest.h"

#include "plat/Constants.h"

#include <algorithm>

using namespace vyrcmd;

namespace
{

constexpr uint32_t kFixedModes = MODE_PUSH_PULL_FIXED | MODE_PEAK_HOLD_FIXED;
constexpr uint32_t kChosenModes = MODE_PUSH_PULL | MODE_PEAK_HOLD;

} // namespace

void CZorCalAffDialog::OnOK()
{
    if (editable_)
    {
        if (!UpdateData(true))
            return;
        if (!ParameterAccepted())
        {
            ShowMachineMessage(instance_, IDS_VALUE_EDITION_ERROR, MB_ERROR);
            GotoDlgCtrl(GetDlgItem(IDC_PARAMETER));
            return;
        }
    }
    if (!negativeMode_)
        ResolveTwinCodes();
    const bool fromTwin = negativeMode_ && Code() != CODE_NOT_USED && TwinRecordPresent();
    record_[REC_PARAMETER] = fromTwin ? twinRecord_[REC_PARAMETER] : static_cast<uint16_t>(value_);
    StoreModes();
    ClearUnusedScaleInputs(record_, Property(PROP_MAP_FLAGS, Code()));
    StoreTwin();

    edited_.clear();
    edited_.push_back({output_, record_});
    if (TwinRecordPresent())
    {
        const size_t twin = caps_.twin;
        edited_.insert(twin < output_ ? edited_.begin() : edited_.end(), EditedOutput{twin, twinRecord_});
    }
    EndDialog(plat::IDOK);
}

// Within the code's bounds, and within the word that holds it.
bool CZorCalAffDialog::ParameterAccepted()
{
    return value_ >= minimum_ && value_ <= maximum_ && value_ >= 0 && value_ <= 0xFFFF;
}

// The negative entry of a twin pair stands for its master on this output with the negative code on
// the twin; the master entry alone leaves the twin free.
void CZorCalAffDialog::ResolveTwinCodes()
{
    const uint32_t role = TwinRole(Code());
    if (role >= ROLE_NEGATIVE_OPTIONAL)
    {
        SetCode(PartnerCode(Code()));
        if (TwinRecordPresent())
            twinRecord_[REC_CODE] = static_cast<uint16_t>(PartnerCode(Code()));
    }
    else if (role == ROLE_POSITIVE && TwinRecordPresent())
    {
        twinRecord_[REC_CODE] = CODE_NOT_USED;
    }
}

void CZorCalAffDialog::StoreModes()
{
    uint32_t mode = caps_.modes & kFixedModes;
    if (Code() == CODE_NOT_USED)
    {
        std::fill(record_.begin() + REC_PEAK_DURATION, record_.end(), 0);
    }
    else
    {
        if ((caps_.modes & MODE_PUSH_PULL) && IsDlgButtonChecked(IDC_PUSH_PULL))
            mode |= MODE_PUSH_PULL;
        if ((caps_.modes & MODE_PEAK_HOLD) && IsDlgButtonChecked(IDC_PEAK_HOLD))
            mode |= MODE_PEAK_HOLD;
    }
    // The inversion box counts only while it is offered: a hidden box keeps a state nobody sees.
    const bool inversionOffered = Code() >= CODES_ON_OFF && (CodeCapabilities() & CAP_INVERSION);
    if (!negativeMode_ && inversionOffered && IsDlgButtonChecked(IDC_INVERSION))
        mode |= MODE_INVERTED;
    record_[REC_MODE] = static_cast<uint16_t>(mode);
}

void CZorCalAffDialog::StoreTwin()
{
    if (!TwinRecordPresent())
        return;
    if (TwinRole(Code()) != ROLE_POSITIVE)
    {
        if (TwinRole(TwinCode()) >= ROLE_NEGATIVE_OPTIONAL)
            FreeTwin();
        return;
    }
    if (TwinCode() != PartnerCode(Code()))
        twinRecord_[REC_CODE] = CODE_NOT_USED;
    const bool twinUsed = TwinCode() != CODE_NOT_USED;
    uint32_t twinMode = twinCaps_.modes & kFixedModes;
    if (twinUsed)
        twinMode |= record_[REC_MODE] & kChosenModes;
    twinRecord_[REC_MODE] = static_cast<uint16_t>(twinMode);
    ClearScaleInputs(twinRecord_, REC_FIRST_VERTICAL);
    ClearScaleInputs(twinRecord_, REC_SECOND_VERTICAL);
    twinRecord_[REC_PARAMETER] = twinUsed ? record_[REC_PARAMETER] : 0;
    std::fill(twinRecord_.begin() + REC_PEAK_DURATION, twinRecord_.end(), 0);
}

void CZorCalAffDialog::FreeTwin()
{
    twinRecord_[REC_CODE] = CODE_NOT_USED;
    twinRecord_[REC_MODE] = static_cast<uint16_t>(twinCaps_.modes & kFixedModes);
    ClearScaleInputs(twinRecord_, REC_FIRST_VERTICAL);
    ClearScaleInputs(twinRecord_, REC_SECOND_VERTICAL);
    std::fill(twinRecord_.begin() + REC_PARAMETER, twinRecord_.end(), 0);
}
