#include "Actions.h"

#include "ActionTexts.h"
#include "CalAffDialog.h"
#include "CalCtoDialog.h"
#include "CalMapDialog.h"
#include "CalMotDialog.h"
#include "CmdInstance.h"
#include "EditSelector.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

namespace vyrcmd
{

namespace
{

size_t EditedIndex(const CCmdInstance& inst)
{
    return static_cast<uint32_t>(inst.editedOutput) & SELECT_OUTPUT_MASK;
}

std::wstring Title(CCmdInstance& inst, EditDialog dialog)
{
    switch (dialog)
    {
    case EditDialog::MotorPid:
        return LoadTextW(static_cast<uint32_t>(inst.editedOutput) & SELECT_SECOND_MAP
                             ? IDS_INTEGRAL_PID_TITLE
                             : IDS_DIFFERENTIAL_PID_TITLE);
    case EditDialog::RevCounter:
        return LoadTextW(IDS_REV_COUNTER_TITLE);
    case EditDialog::Output:
    case EditDialog::MapScale:
        break;
    }
    return inst.OutputTitle(EditedIndex(inst));
}

template <class Dialog, class Selector>
ActionOutcome Run(CCmdInstance& inst, EditDialog kind, Selector selector)
{
    const std::wstring caption = Title(inst, kind) + L" " + GetMachineName(inst);
    Dialog dialog(plat::MainWindow(), inst, caption, selector, inst.OutputCount());
    return inst.RunEditDialog(dialog, [&] { return WriteEditedOutputs(inst, dialog.Edited()); });
}

} // namespace

ActionOutcome OpenEditDialog(CCmdInstance& inst, EditDialog dialog)
{
    const auto selector = static_cast<uint32_t>(inst.editedOutput);
    switch (dialog)
    {
    case EditDialog::Output:
        return Run<CZorCalAffDialog>(inst, dialog, EditedIndex(inst));
    case EditDialog::MapScale:
        return Run<CZorCalMapDialog>(inst, dialog, selector);
    case EditDialog::MotorPid:
        return Run<CZorCalMotDialog>(inst, dialog, selector);
    case EditDialog::RevCounter:
        break;
    }
    return Run<CZorCalCtoDialog>(inst, dialog, EditedIndex(inst));
}

bool WriteEditedOutputs(CCmdInstance& inst, const EditedOutputs& edited)
{
    for (const EditedOutput& e : edited)
    {
        const Output* output = inst.OutputAt(e.output);
        if (!output || e.record == output->record)
            continue;
        const std::string& table = output->tableName;
        if (!WriteValueArray16(inst, table, e.record))
        {
            EndAction(inst);
            return false;
        }
        inst.MarkWritten(table);
    }
    inst.state &= ~STATE_EDIT_IN_PROGRESS;
    return true;
}

} // namespace vyrcmd
