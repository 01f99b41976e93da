#include "CalVgtDialog.h"

#include "CalControls.h"
#include "StringIds.h"

#include "Framework/Text/TextLoad.h"

#include "plat/Button.h"
#include "plat/Constants.h"
#include "plat/Notifications.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// Readings lie between 0 and 5000; one that moves this much between two ticks has jumped.
constexpr int32_t HIGHEST_READING = 5000;
constexpr int32_t JUMP = 2000;
// No reading reaches this: the window of a phase starts empty.
constexpr int32_t WINDOW_EMPTY_LOW = 0x10000;
constexpr int32_t JUMP_MARGIN = 100;
constexpr int32_t END_MARGIN = 50;

constexpr CCalVgtDialog::Drive kMotorDrive{true, 3000, 500, 0x6000, 0x2000};
constexpr CCalVgtDialog::Drive kValveDrive{false, 2000, 500, 0x8000, 0};

const ResultTexts kTexts{IDS_VGT_NOT_MEASURED, IDS_VGT_SPAN_RAW, IDS_VGT_SPAN_CONVERTED};

// Half the distance, truncated toward 0, at most k.
int32_t Margin(int32_t x, int32_t k)
{
    return std::min(x / 2, k);
}

} // namespace

CCalVgtDialog::CCalVgtDialog(plat::Window* parent, CCalInstance& instance, std::wstring caption, size_t table,
                             std::string forcedVariable)
    : CCalProcedureDialog(IDD_VGT, parent, instance, std::move(caption), table,
                          {IDC_VGT_PRESENT, IDC_VGT_MINI, IDC_VGT_MAXI}, std::move(forcedVariable))
{
    Map(plat::BN_CLICKED, IDC_VGT_RUN, &CCalVgtDialog::OnRunCalibration);
    Map(plat::BN_CLICKED, IDC_VGT_MOTOR, &CCalVgtDialog::OnMotorType);
    Map(plat::BN_CLICKED, IDC_VGT_VALVE, &CCalVgtDialog::OnValveType);
}

bool CCalVgtDialog::OnInitDialog()
{
    CCalProcedureDialog::OnInitDialog();
    SetDlgItemText(IDC_VGT_HELP, LoadTextW(IDS_VGT_HELP));
    Item<plat::Button>(IDC_VGT_RUN).EnableWindow(false);
    CheckDlgButton(IDC_VGT_MOTOR, 0);
    CheckDlgButton(IDC_VGT_VALVE, 0);
    return true;
}

void CCalVgtDialog::OnMotorType()
{
    ChooseDrive(IDC_VGT_MOTOR, kMotorDrive);
}

void CCalVgtDialog::OnValveType()
{
    ChooseDrive(IDC_VGT_VALVE, kValveDrive);
}

void CCalVgtDialog::ChooseDrive(int radio, const Drive& drive)
{
    Item<plat::Button>(IDC_VGT_RUN).EnableWindow(true);
    CheckRadioButton(IDC_VGT_MOTOR, IDC_VGT_VALVE, radio);
    motor_ = drive.motor;
    phaseTime_ = drive.phaseTime;
    settleTime_ = drive.settleTime;
    openCommand_ = drive.openCommand;
    closeCommand_ = drive.closeCommand;
    command_ = Middle();
}

void CCalVgtDialog::OnRunCalibration()
{
    step_ = STEP_START;
    SetDlgItemText(IDC_VGT_MINI, L"");
    SetDlgItemText(IDC_VGT_MAXI, L"");
    EnableRadios(false);
}

void CCalVgtDialog::EnableRadios(bool enable)
{
    Item<plat::Button>(IDC_VGT_MOTOR).EnableWindow(enable);
    Item<plat::Button>(IDC_VGT_VALVE).EnableWindow(enable);
}

void CCalVgtDialog::OnTick()
{
    const uint32_t now = Now();
    const uint32_t elapsed = now - stamp_;
    const bool watched = step_ == STEP_OPEN || step_ == STEP_AVERAGE_OPEN || step_ == STEP_CLOSE ||
                         step_ == STEP_AVERAGE_CLOSED;
    if (watched && Jumped(now))
        return;
    switch (step_)
    {
    case STEP_START:
        stamp_ = now;
        Start();
        return;
    case STEP_SETTLE_MIDDLE:
        Settle(now, elapsed, STEP_OPEN);
        return;
    case STEP_OPEN:
        Move(now, elapsed, true);
        return;
    case STEP_AVERAGE_OPEN:
        AverageOpen(now, elapsed);
        return;
    case STEP_RETURN_OPENING:
        ReturnOpening(now, elapsed);
        return;
    case STEP_SETTLE_OPENED:
        Settle(now, elapsed, STEP_CLOSE);
        return;
    case STEP_CLOSE:
        Move(now, elapsed, false);
        return;
    case STEP_AVERAGE_CLOSED:
        AverageClosed(now, elapsed);
        return;
    case STEP_RETURN_CLOSING:
        ReturnClosing(now, elapsed);
        return;
    case STEP_BACK_TO_MIDDLE:
        BackToMiddle(now, elapsed);
        return;
    default:
        return;
    }
}

// The reading ran past the end of the track: the window the reading must come back into is the
// far half between where it was and where it landed.
bool CCalVgtDialog::Jumped(uint32_t now)
{
    if (!motor_ || converted_ || std::abs(last_ - present_) < JUMP)
        return false;
    stamp_ = now;
    if (present_ > last_)
    {
        windowHigh_ = (windowLow_ + present_) / 2;
        windowLow_ = 0;
    }
    else
    {
        windowLow_ = (windowHigh_ + present_) / 2;
        windowHigh_ = HIGHEST_READING;
    }
    ForceMiddle();
    if (step_ == STEP_OPEN || step_ == STEP_AVERAGE_OPEN)
    {
        step_ = STEP_RETURN_OPENING;
        jumpedWhileOpening_ = true;
    }
    else
    {
        step_ = STEP_RETURN_CLOSING;
    }
    return true;
}

void CCalVgtDialog::Start()
{
    windowLow_ = WINDOW_EMPTY_LOW;
    windowHigh_ = -1;
    ForceMiddle();
    jumpedWhileOpening_ = false;
    step_ = STEP_SETTLE_MIDDLE;
}

void CCalVgtDialog::Settle(uint32_t now, uint32_t elapsed, int32_t next)
{
    Track();
    if (elapsed < settleTime_)
        return;
    stamp_ = now;
    step_ = next;
}

// A motor is driven to the end at once; a valve's command is ramped there over half the phase.
void CCalVgtDialog::Move(uint32_t now, uint32_t elapsed, bool opening)
{
    Track();
    const int32_t target = opening ? openCommand_ : closeCommand_;
    int32_t command = target;
    if (!motor_)
    {
        const int64_t ramp = static_cast<int64_t>(elapsed) * std::abs(target - Middle()) / (phaseTime_ / 2);
        command = opening ? static_cast<int32_t>(std::min<int64_t>(Middle() + ramp, target))
                          : static_cast<int32_t>(std::max<int64_t>(Middle() - ramp, target));
    }
    ForceIfNew(command);
    if (elapsed < phaseTime_)
        return;
    stamp_ = now;
    if (opening)
    {
        maxi_ = present_;
        maxiCount_ = 1;
        step_ = STEP_AVERAGE_OPEN;
    }
    else
    {
        mini_ = present_;
        miniCount_ = 1;
        step_ = STEP_AVERAGE_CLOSED;
    }
}

void CCalVgtDialog::AverageOpen(uint32_t now, uint32_t elapsed)
{
    if (elapsed < settleTime_)
    {
        Track();
        maxi_ += present_;
        ++maxiCount_;
        return;
    }
    stamp_ = now;
    ForceMiddle();
    windowLow_ = WINDOW_EMPTY_LOW;
    windowHigh_ = -1;
    maxi_ /= maxiCount_;
    ShowReading(IDC_VGT_MAXI, maxi_);
    step_ = STEP_SETTLE_OPENED;
}

void CCalVgtDialog::ReturnOpening(uint32_t now, uint32_t elapsed)
{
    last_ = present_;
    if (!InWindow() && elapsed < phaseTime_)
    {
        ForceIfNew(closeCommand_);
        return;
    }
    maxi_ = EndAfterJump();
    stamp_ = now;
    ForceMiddle();
    windowLow_ = WINDOW_EMPTY_LOW;
    windowHigh_ = -1;
    ShowReading(IDC_VGT_MAXI, maxi_);
    step_ = STEP_SETTLE_OPENED;
}

void CCalVgtDialog::AverageClosed(uint32_t now, uint32_t elapsed)
{
    if (elapsed < settleTime_)
    {
        Track();
        mini_ += present_;
        ++miniCount_;
        return;
    }
    stamp_ = now;
    mini_ /= miniCount_;
    if (!motor_)
    {
        step_ = STEP_IDLE;
        Force(FORCE_RELEASE);
        EnableRadios(true);
        GotoDlgCtrl(GetDlgItem(plat::IDOK));
    }
    else
    {
        step_ = STEP_BACK_TO_MIDDLE;
        ForceMiddle();
        if (!converted_)
            ApplyEndMargins();
    }
    ShowReading(IDC_VGT_MINI, mini_);
    ShowReading(IDC_VGT_MAXI, maxi_);
}

void CCalVgtDialog::ReturnClosing(uint32_t now, uint32_t elapsed)
{
    last_ = present_;
    if (!InWindow() && elapsed < phaseTime_)
    {
        ForceIfNew(openCommand_);
        return;
    }
    mini_ = EndAfterJump();
    const int32_t maxi = MaxiWithMargin();
    if ((mini_ < maxi_ && mini_ < maxi) || (mini_ >= maxi_ && mini_ > maxi))
        maxi_ = maxi;
    stamp_ = now;
    step_ = STEP_BACK_TO_MIDDLE;
    ForceMiddle();
    ShowReading(IDC_VGT_MINI, mini_);
    ShowReading(IDC_VGT_MAXI, maxi_);
    EnableRadios(true);
}

void CCalVgtDialog::BackToMiddle(uint32_t now, uint32_t elapsed)
{
    last_ = present_;
    const int32_t half = (mini_ + maxi_) / 2;
    const bool passed = (mini_ < maxi_ && present_ > half) || (maxi_ < mini_ && present_ < half);
    if (!passed && elapsed < phaseTime_)
    {
        ForceIfNew(openCommand_);
        return;
    }
    Finish(now);
}

void CCalVgtDialog::Finish(uint32_t now)
{
    step_ = STEP_IDLE;
    stamp_ = now;
    Force(FORCE_RELEASE);
    EnableRadios(true);
    GotoDlgCtrl(GetDlgItem(plat::IDOK));
}

void CCalVgtDialog::Track()
{
    last_ = present_;
    windowLow_ = std::min(windowLow_, present_);
    windowHigh_ = std::max(windowHigh_, present_);
}

void CCalVgtDialog::ForceIfNew(int32_t command)
{
    if (command == command_)
        return;
    command_ = command;
    Force(command);
}

// Sent even when the middle is the command held.
void CCalVgtDialog::ForceMiddle()
{
    command_ = Middle();
    Force(command_);
}

int32_t CCalVgtDialog::EndAfterJump() const
{
    if (windowLow_ == 0)
        return present_ + Margin(present_, JUMP_MARGIN);
    return present_ - Margin(HIGHEST_READING - present_, JUMP_MARGIN);
}

// The ends moved inwards by a margin, unless that would cross them; an open end met by a jump
// keeps its jump margin.
void CCalVgtDialog::ApplyEndMargins()
{
    int32_t mini = 0;
    if (mini_ < maxi_)
        mini = mini_ + Margin(mini_, END_MARGIN);
    else
        mini = mini_ - Margin(HIGHEST_READING - mini_, END_MARGIN);
    const int32_t maxi = MaxiWithMargin();
    if ((mini_ < maxi_ && mini < maxi) || (mini_ >= maxi_ && mini > maxi))
    {
        mini_ = mini;
        maxi_ = maxi;
    }
}

int32_t CCalVgtDialog::MaxiWithMargin() const
{
    if (jumpedWhileOpening_)
        return maxi_;
    if (mini_ < maxi_)
        return maxi_ - Margin(HIGHEST_READING - maxi_, END_MARGIN);
    return maxi_ + Margin(maxi_, END_MARGIN);
}

void CCalVgtDialog::OnOK()
{
    StopProcedure();
    EnableRadios(true);
    if (EndsAccepted(kTexts))
        Accept(mini_, maxi_);
}
