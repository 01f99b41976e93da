#include "PilInstance.h"

#include "CalIniDialog.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

using namespace vyrpil;

// Every module must be valid, the one the action names received first.
uint32_t CPilInstance::ReinitRefusal() const
{
    if (pendingModule < 0 || ModuleState(static_cast<size_t>(pendingModule)) == CHECK_NOT_RECEIVED)
        return IDS_REINIT_NOT_RECEIVED;
    for (size_t m = 0; m < ModuleCount(); ++m)
        if (ValidRecord(m).empty())
            return IDS_REINIT_ERRONEOUS;
    return 0;
}

ActionOutcome CPilInstance::RunReinitDialog()
{
    CZorCalIniDialog dialog(plat::MainWindow(), *this,
                            LoadTextW(IDS_REINIT_CAPTION) + L" " + GetMachineName(*this), pendingModule);
    return RunEditDialog(dialog, [&] { return StoreReinitRecords(dialog.Rows()); });
}

// Each row names its module, so that no row is written over another module's record.
bool CPilInstance::StoreReinitRecords(const std::vector<ReinitRow>& rows)
{
    if (!(state & STATE_ACTION_RUNNING))
        return true;
    for (const ReinitRow& row : rows)
        if (!WriteChangedRecord(row.module, row.record))
            return false;
    editedModule = -1;
    return true;
}
