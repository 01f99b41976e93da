#pragma once

#include "CalTableDialog.h"

#include <cstdint>
#include <string>

// What the self-learning and VGT dialogs share: a procedure stepped by the host's clock ticks
// (step 0 idle), timed by the host's clock alone, driving the ECU through one forced variable.
class CCalProcedureDialog : public CCalTableDialog
{
public:
    CCalProcedureDialog(uint32_t templateId, plat::Window* parent, CCalInstance& instance,
                        std::wstring caption, size_t table, const ReadingFields& fields,
                        std::string forcedVariable);

protected:
    static constexpr int32_t STEP_IDLE = 0;
    // Run pressed: the first tick forces the first command.
    static constexpr int32_t STEP_START = 1;
    static constexpr int32_t FORCE_RELEASE = 0xFFFF;

    void OnDestroy() override;

    // The host's time in milliseconds, 0 when it cannot be had.
    uint32_t Now();
    void Force(int32_t command);
    // A procedure stopped before its end would leave the actuator forced: it is released (one
    // that has forced nothing yet only stops).
    void StopProcedure();

    int32_t step_ = STEP_IDLE;
    uint32_t stamp_ = 0;
    // The readings summed into mini and maxi while they are averaged.
    int32_t miniCount_ = 0;
    int32_t maxiCount_ = 0;

private:
    std::string forcedVariable_;
};
