#include "CmdInstance.h"

#include "Actions.h"
#include "ConfigurationCodes.h"
#include "EditSelector.h"

#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/Text.h"

#include <algorithm>

using namespace vyrcmd;

namespace
{

// The first output of that code among those whose check result is known.
int32_t FindOutputOfCode(const CCmdInstance& inst, uint16_t code)
{
    for (size_t i = 0; i < inst.OutputCount(); ++i)
        if (inst.CodeOf(i) == code && inst.GetCheckResult(i) >= 0)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace

ActionOutcome CCmdInstance::RunAction(int kind)
{
    switch (kind)
    {
    case ACTION_REV_COUNTER:
        return RunRevCounterAction();
    case ACTION_CLAMP:
        return RunClampAction();
    default:
        return RunEditAction();
    }
}

ActionOutcome CCmdInstance::EndWith(uint32_t messageId)
{
    ShowMachineMessage(*this, messageId, MB_ERROR);
    EndAction(*this);
    return ActionOutcome::Ended;
}

ActionOutcome CCmdInstance::RunEditAction()
{
    std::string target;
    EditDialog dialog = EditDialog::Output;
    if (!GetActionTarget(*this, actionName, target) || !FindEditedObject(target, dialog))
    {
        EndAction(*this);
        return ActionOutcome::Ended;
    }
    state |= STATE_EDIT_IN_PROGRESS;
    if (!OutputsReadyForEdit())
        return ActionOutcome::Ended;
    return OpenEditDialog(*this, dialog);
}

bool CCmdInstance::FindEditedObject(const std::string& object, EditDialog& dialog)
{
    struct Lookup
    {
        int32_t output;
        uint32_t selector;
        EditDialog dialog;
    };
    constexpr EditDialog OUTPUT = EditDialog::Output;
    constexpr EditDialog MAP = EditDialog::MapScale;
    constexpr EditDialog PID = EditDialog::MotorPid;
    const Lookup lookups[] = {
        {FindOutputByDescription(object), 0, OUTPUT},
        {FindOutputByFirstMap(object), 0, MAP},
        {FindOutputBySecondMap(object), SELECT_SECOND_MAP, MAP},
        {object == mpc.MapName() ? mpc.Output() : -1, SELECT_SECOND_MAP, MAP},
        {object == mpd.MapName() ? mpd.Output() : -1, SELECT_SECOND_MAP, MAP},
        {object == "MAP_ELMOT_CONS_0" ? FindOutputOfCode(*this, CODE_MOTOR_1) : -1, 0, MAP},
        {object == "MAP_ELMOT_CONS_1" ? FindOutputOfCode(*this, CODE_MOTOR_2) : -1, 0, MAP},
        {object == "MAP_ELMOT_DERI_0" ? FindThrottleOrMotor1() : -1, 0, PID},
        {object == "MAP_ELMOT_INTC_0" ? FindThrottleOrMotor1() : -1, SELECT_SECOND_MAP, PID},
        {object == "MAP_ELMOT_DERI_1" ? FindOutputOfCode(*this, CODE_MOTOR_2) : -1, SELECT_SECOND_MOTOR, PID},
        {object == "MAP_ELMOT_INTC_1" ? FindOutputOfCode(*this, CODE_MOTOR_2) : -1,
         SELECT_SECOND_MOTOR | SELECT_SECOND_MAP, PID},
        {object == "MAP_ELPBN_DERI_0" ? FindOutputOfCode(*this, CODE_THROTTLE_2) : -1, SELECT_SECOND_MOTOR,
         PID},
        {object == "MAP_ELPBN_INTC_0" ? FindOutputOfCode(*this, CODE_THROTTLE_2) : -1,
         SELECT_SECOND_MOTOR | SELECT_SECOND_MAP, PID},
    };
    for (const Lookup& lookup : lookups)
    {
        if (lookup.output >= 0)
        {
            editedOutput = static_cast<int32_t>(static_cast<uint32_t>(lookup.output) | lookup.selector);
            dialog = lookup.dialog;
            return true;
        }
    }
    return false;
}

// The bank 1 throttle whatever its result, or the first motor once its result is known.
int32_t CCmdInstance::FindThrottleOrMotor1() const
{
    for (size_t i = 0; i < OutputCount(); ++i)
        if (CodeOf(i) == CODE_THROTTLE_1 || (CodeOf(i) == CODE_MOTOR_1 && GetCheckResult(i) >= 0))
            return static_cast<int32_t>(i);
    return -1;
}

bool CCmdInstance::OutputsReadyForEdit()
{
    for (size_t i = 0; i < OutputCount(); ++i)
    {
        const int32_t result = GetCheckResult(i);
        if (result >= 0)
            continue;
        ShowOutputRefusal(i, result == CHECK_NOT_RECEIVED ? IDS_PROTOCOL_NOT_RECEIVED
                                                          : IDS_PROTOCOL_FORMAT_UNKNOWN);
        return false;
    }
    return true;
}

// The machine name, the output's descriptive text when the host gives it, and the refusal.
void CCmdInstance::ShowOutputRefusal(size_t output, uint32_t messageId)
{
    std::wstring text = LoadTextW(messageId);
    std::string hostText;
    if (GetVariableText(*this, GetTableName(output), hostText))
        text = plat::AnsiToWide(hostText) + L"\n" + text;
    ShowMachineMessage(*this, text, MB_ERROR);
    EndAction(*this);
}

ActionOutcome CCmdInstance::RunRevCounterAction()
{
    const size_t underscore = actionName.find('_');
    const std::string object =
        underscore == std::string::npos ? std::string() : actionName.substr(underscore + 1);
    const int32_t output = object.empty() || !HasVariable(*this, object) ? -1 : FindOutputByTable(object);
    if (output < 0)
        return EndWith(IDS_NO_REV_COUNTER);
    editedOutput = output;
    state |= STATE_EDIT_IN_PROGRESS;
    if (!OutputsReadyForEdit())
        return ActionOutcome::Ended;
    return OpenEditDialog(*this, EditDialog::RevCounter);
}

ActionOutcome CCmdInstance::RunClampAction()
{
    std::string map;
    if (!GetActionTarget(*this, actionName, map))
    {
        EndAction(*this);
        return ActionOutcome::Ended;
    }
    editedOutput = FindOutputByFirstMap(map);
    if (editedOutput < 0)
    {
        EndAction(*this);
        return ActionOutcome::Ended;
    }
    state |= STATE_EDIT_IN_PROGRESS;
    const auto output = static_cast<size_t>(editedOutput);
    switch (GetCheckResult(output))
    {
    case CHECK_NOT_RECEIVED:
        ShowOutputRefusal(output, IDS_PROTOCOL_NOT_RECEIVED);
        return ActionOutcome::Ended;
    case CHECK_FORMAT_UNKNOWN:
        ShowOutputRefusal(output, IDS_PROTOCOL_FORMAT_UNKNOWN);
        return ActionOutcome::Ended;
    case CHECK_ERRORS:
        ShowOutputRefusal(output, IDS_CORRECT_FIRST);
        return ActionOutcome::Ended;
    default:
        ClampMapCells(output, map);
        EndAction(*this);
        return ActionOutcome::Ended;
    }
}

// ON/OFF cells are 0 or 1, duty cycles at most 1.0 (0x8000). Only a map whose size and axes
// check out is touched.
void CCmdInstance::ClampMapCells(size_t output, const std::string& map)
{
    std::vector<uint16_t> words;
    if (GetVariableClass(*this, map, true) == -1 || !ReadValueArray16(*this, map, words) ||
        !CheckMapTable(words))
        return;
    const uint16_t code = CodeOf(output);
    if (code < CODES_ON_OFF)
        return;
    const uint16_t highest = code < CODES_DUTY_CYCLE ? 1 : 0x8000;
    const size_t first = MAP_HEADER_WORDS + words[1] + words[2];
    bool changed = false;
    for (size_t k = first; k < words.size(); ++k)
    {
        if (words[k] > highest)
        {
            words[k] = highest;
            changed = true;
        }
    }
    if (changed && WriteValueArray16(*this, map, words))
        TransmitVariable(*this, map);
}
