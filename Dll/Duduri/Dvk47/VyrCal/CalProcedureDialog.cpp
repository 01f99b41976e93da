#include "CalProcedureDialog.h"

#include "CalInstance.h"

#include "Framework/Host/InstanceRequests.h"

CCalProcedureDialog::CCalProcedureDialog(uint32_t templateId, plat::Window* parent, CCalInstance& instance,
                                         std::wstring caption, size_t table, const ReadingFields& fields,
                                         std::string forcedVariable)
    : CCalTableDialog(templateId, parent, instance, std::move(caption), table, fields),
      forcedVariable_(std::move(forcedVariable))
{
}

void CCalProcedureDialog::OnDestroy()
{
    StopProcedure();
    CCalTableDialog::OnDestroy();
}

uint32_t CCalProcedureDialog::Now()
{
    int32_t time = 0;
    GetTimeMs(instance_, time);
    return static_cast<uint32_t>(time);
}

void CCalProcedureDialog::Force(int32_t command)
{
    instance_.ForceCommand(forcedVariable_, command);
}

void CCalProcedureDialog::StopProcedure()
{
    const bool forced = step_ != STEP_IDLE && step_ != STEP_START;
    step_ = STEP_IDLE;
    if (forced)
        Force(FORCE_RELEASE);
}
