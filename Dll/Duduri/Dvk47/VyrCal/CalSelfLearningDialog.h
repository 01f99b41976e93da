#pragma once

#include "CalProcedureDialog.h"

#include <string>

// The self-learning calibration (template 1015) of an electric motor (ME0, ME1) or a motorised
// throttle (PA0, PA1): stepped by the host's clock ticks, the ECU is forced to open the actuator,
// the reading averaged, forced to close it, the reading averaged again, and released.
class CCalSelfLearningDialog : public CCalProcedureDialog
{
public:
    // The texts of one kind of actuator: motor or motorised throttle.
    struct Texts
    {
        // Labels replacing the template's; 0 keeps them.
        uint32_t present, closed, open;
        uint32_t help;
        ResultTexts result;
    };
    static const Texts& MotorTexts();
    static const Texts& ThrottleTexts();

    CCalSelfLearningDialog(plat::Window* parent, CCalInstance& instance, std::wstring caption, size_t table,
                           std::string forcedVariable, const Texts& texts);

    // One step of the procedure, timed by the host's clock.
    void OnTick() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    enum Step : int32_t
    {
        STEP_OPENING = 2,
        STEP_AVERAGE_OPEN = 4,
        STEP_CLOSING = 8,
        STEP_AVERAGE_CLOSED = 16,
    };

    void OnRunCalibration();

    const Texts& texts_;
};
