#pragma once

#include "CalProcedureDialog.h"

#include <string>

// The VGT calibration (template 1016) of VG0, VG1 and VG2: once the VGT's drive is chosen (electric
// motor or solenoid valve), the host's clock ticks step a procedure that settles the VGT at the
// middle command, opens it (a valve's command ramped), averages the reading, settles it again,
// closes it and averages again. A motor read raw is watched for the reading jumping past the end
// of the potentiometer's track: the VGT is then driven back until the reading returns to the side
// it came from, and that end is taken there with a margin.
class CCalVgtDialog : public CCalProcedureDialog
{
public:
    // What a choice of drive sets.
    struct Drive
    {
        bool motor;
        uint32_t phaseTime, settleTime;
        int32_t openCommand, closeCommand;
    };

    CCalVgtDialog(plat::Window* parent, CCalInstance& instance, std::wstring caption, size_t table,
                  std::string forcedVariable);

    void OnTick() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    enum Step : int32_t
    {
        STEP_SETTLE_MIDDLE = 2,
        STEP_OPEN = 4,
        STEP_AVERAGE_OPEN = 8,
        STEP_RETURN_OPENING = 16,
        STEP_SETTLE_OPENED = 32,
        STEP_CLOSE = 64,
        STEP_AVERAGE_CLOSED = 128,
        STEP_RETURN_CLOSING = 256,
        STEP_BACK_TO_MIDDLE = 512,
    };

    void OnMotorType();
    void OnValveType();
    void ChooseDrive(int radio, const Drive& drive);
    void OnRunCalibration();
    void EnableRadios(bool enable);

    // The steps; each answers nothing, the step and stamp being members.
    bool Jumped(uint32_t now);
    void Start();
    void Settle(uint32_t now, uint32_t elapsed, int32_t next);
    void Move(uint32_t now, uint32_t elapsed, bool opening);
    void AverageOpen(uint32_t now, uint32_t elapsed);
    void AverageClosed(uint32_t now, uint32_t elapsed);
    void ReturnOpening(uint32_t now, uint32_t elapsed);
    void ReturnClosing(uint32_t now, uint32_t elapsed);
    void BackToMiddle(uint32_t now, uint32_t elapsed);
    void Finish(uint32_t now);

    void Track();
    void ForceIfNew(int32_t command);
    void ForceMiddle();
    int32_t Middle() const { return (openCommand_ + closeCommand_) / 2; }
    bool InWindow() const { return windowLow_ <= present_ && present_ <= windowHigh_; }
    // The end met after a jump, with its margin towards the side the reading came back to.
    int32_t EndAfterJump() const;
    void ApplyEndMargins();
    int32_t MaxiWithMargin() const;

    int32_t last_ = -1;
    int32_t windowLow_ = -1;
    int32_t windowHigh_ = -1;
    int32_t command_ = 0x4000;
    uint32_t phaseTime_ = 3000;
    uint32_t settleTime_ = 500;
    int32_t openCommand_ = 0x6000;
    int32_t closeCommand_ = 0x2000;
    bool motor_ = true;
    bool jumpedWhileOpening_ = false;
};
