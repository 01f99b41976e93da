#include "CalSelfLearningDialog.h"

#include "CalControls.h"
#include "CalInstance.h"
#include "StringIds.h"

#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"

#include <cstdlib>

namespace
{

constexpr int32_t FORCE_OPEN = 0x8000;
constexpr int32_t FORCE_CLOSE = 0;
constexpr uint32_t MOVE_MS = 2000;
constexpr uint32_t AVERAGE_MS = 500;

} // namespace

const CCalSelfLearningDialog::Texts& CCalSelfLearningDialog::MotorTexts()
{
    static const Texts texts{
        0, 0, 0, IDS_MOTOR_HELP, {IDS_MOTOR_NOT_MEASURED, IDS_MOTOR_SPAN_RAW, IDS_MOTOR_SPAN_CONVERTED}};
    return texts;
}

const CCalSelfLearningDialog::Texts& CCalSelfLearningDialog::ThrottleTexts()
{
    static const Texts texts{
        IDS_THROTTLE_PRESENT,
        IDS_THROTTLE_CLOSED,
        IDS_THROTTLE_OPEN,
        IDS_MOTORISED_HELP,
        {IDS_MOTORISED_NOT_MEASURED, IDS_MOTORISED_SPAN_RAW, IDS_MOTORISED_SPAN_CONVERTED}};
    return texts;
}

CCalSelfLearningDialog::CCalSelfLearningDialog(plat::Window* parent, CCalInstance& instance,
                                               std::wstring caption, size_t table, std::string forcedVariable,
                                               const Texts& texts)
    : CCalProcedureDialog(IDD_SELF_LEARNING, parent, instance, std::move(caption), table,
                          {IDC_SELF_PRESENT, IDC_SELF_MINI, IDC_SELF_MAXI}, std::move(forcedVariable)),
      texts_(texts)
{
    Map(plat::BN_CLICKED, IDC_SELF_RUN, &CCalSelfLearningDialog::OnRunCalibration);
}

bool CCalSelfLearningDialog::OnInitDialog()
{
    CCalProcedureDialog::OnInitDialog();
    if (texts_.present)
    {
        SetDlgItemText(IDC_SELF_PRESENT_LABEL, LoadTextW(texts_.present));
        SetDlgItemText(IDC_SELF_MINI_LABEL, LoadTextW(texts_.closed));
        SetDlgItemText(IDC_SELF_MAXI_LABEL, LoadTextW(texts_.open));
    }
    SetDlgItemText(IDC_SELF_HELP, LoadTextW(texts_.help));
    GotoDlgCtrl(GetDlgItem(IDC_SELF_RUN));
    return false;
}

void CCalSelfLearningDialog::OnRunCalibration()
{
    step_ = STEP_START;
    SetDlgItemText(IDC_SELF_MINI, L"");
    SetDlgItemText(IDC_SELF_MAXI, L"");
}

void CCalSelfLearningDialog::OnTick()
{
    const uint32_t now = Now();
    const uint32_t elapsed = now - stamp_;
    switch (step_)
    {
    case STEP_START:
        stamp_ = now;
        Force(FORCE_OPEN);
        step_ = STEP_OPENING;
        return;
    case STEP_OPENING:
        if (elapsed < MOVE_MS)
            return;
        stamp_ = now;
        maxi_ = present_;
        maxiCount_ = 1;
        step_ = STEP_AVERAGE_OPEN;
        return;
    case STEP_AVERAGE_OPEN:
        if (elapsed < AVERAGE_MS)
        {
            maxi_ += present_;
            ++maxiCount_;
            return;
        }
        stamp_ = now;
        step_ = STEP_CLOSING;
        Force(FORCE_CLOSE);
        maxi_ /= maxiCount_;
        ShowReading(IDC_SELF_MAXI, maxi_);
        return;
    case STEP_CLOSING:
        if (elapsed < MOVE_MS)
            return;
        stamp_ = now;
        mini_ = present_;
        miniCount_ = 1;
        step_ = STEP_AVERAGE_CLOSED;
        return;
    case STEP_AVERAGE_CLOSED:
        if (elapsed < AVERAGE_MS)
        {
            mini_ += present_;
            ++miniCount_;
            return;
        }
        stamp_ = now;
        step_ = STEP_IDLE;
        Force(FORCE_RELEASE);
        mini_ /= miniCount_;
        ShowReading(IDC_SELF_MINI, mini_);
        GotoDlgCtrl(GetDlgItem(plat::IDOK));
        return;
    default:
        return;
    }
}

// The two averages narrowed by a hundredth of their span on a raw input.
void CCalSelfLearningDialog::OnOK()
{
    StopProcedure();
    if (!EndsAccepted(texts_.result))
        return;
    const int32_t margin = converted_ ? 0 : std::abs(maxi_ - mini_) / 100;
    if (mini_ < maxi_)
        Accept(mini_ + margin, maxi_ - margin);
    else
        Accept(mini_ - margin, maxi_ + margin);
}
