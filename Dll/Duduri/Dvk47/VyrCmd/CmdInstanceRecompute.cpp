#include "CmdInstance.h"

#include "ConfigurationCodes.h"
#include "OutputCheck.h"
#include "OutputDescription.h"
#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

using namespace vyrcmd;

bool CCmdInstance::Recompute()
{
    OutputSummary summary;
    bool valid = true;
    for (size_t i = 0; i < OutputCount(); ++i)
        valid = CheckOutput(i, summary) && valid;
    WriteValueArray16(*this, summaryTableName, summary.Words());
    valid = CheckHomogeneity() && valid;
    UpdateSlotFlags();
    UpdateDelayFlags();
    PublishAllOutputs();
    ApplyRuleItems();
    RefreshCamshaftItems();
    RefreshMotorItems();
    if (ruleSendPending)
        SendRuleItems();
    // The begin exports look at each output's own result; this one only says whether faults stand.
    checkResult = valid ? CHECK_OK : CHECK_ERRORS;
    return valid;
}

// Works on a copy of the output and stores the result through a fresh lookup: the requests may
// open a failed request's message box, during which nothing held into the table stays valid.
bool CCmdInstance::CheckOutput(size_t i, OutputSummary& summary)
{
    const Output* found = OutputAt(i);
    if (!found)
        return false;
    const Output o = *found;
    int32_t result = o.checkResult;
    bool ok = false;
    std::vector<uint32_t> lines;
    if (GetVariableClass(*this, o.tableName, true) != 0)
    {
        const VariableLookup knows = [this](uint32_t id)
        {
            std::string name;
            return GetVariableNameById(*this, static_cast<int32_t>(id), name);
        };
        const RecordCheck check = CheckCommandRecord(o.record, o.caps, limits, knows);
        lines = check.lines;
        ok = check.Passed();
        if (!ok)
            result = check.formatUnknown ? CHECK_FORMAT_UNKNOWN : CHECK_ERRORS;
        if (ok && !TwinAllows(i))
        {
            lines.push_back(IDS_TWIN_CANNOT_WORK);
            result = CHECK_ERRORS;
            ok = false;
        }
        if (ok)
            result = CHECK_OK;
    }
    if (Output* kept = MutableOutput(i))
    {
        kept->checkResult = result;
        kept->passed = ok;
    }
    if (ok)
        SetErrorMark(*this, o.tableName, 0);
    if (result == CHECK_ERRORS || result == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, o.tableName, 1, true);
    SetReportText(static_cast<int>(i), lines);
    summary.Add(ok ? o.Code() : CODE_NOT_USED, o.tableId);
    return ok;
}

// The twin rules apply once the twin has passed its own check.
bool CCmdInstance::TwinAllows(size_t i) const
{
    const Output* o = OutputAt(i);
    const Output* twin = o ? OutputAt(o->caps.twin) : nullptr;
    if (!twin || twin->checkResult != CHECK_OK)
        return true;
    return TwinRulesHold(o->Code(), twin->Code(), RecordWordAt(o->record, REC_PARAMETER),
                         RecordWordAt(twin->record, REC_PARAMETER));
}

bool CCmdInstance::CheckHomogeneity()
{
    std::vector<uint16_t> codes;
    std::vector<int> results;
    CodeByOutput passedCodes;
    for (size_t i = 0; i < OutputCount(); ++i)
    {
        codes.push_back(outputs_[i].Code());
        results.push_back(outputs_[i].checkResult);
        if (outputs_[i].passed)
            passedCodes[i] = outputs_[i].Code();
    }
    const HomogeneityInput input{codes, results, passedCodes, flywheelTable, IsMachine()};
    const HomogeneityCheck check = CheckOutputsTogether(input, doubleManagement);
    globalCheck = check.globalCheck;
    SetReportText(REPORT_SLOT_GENERAL, check.lines);
    return check.Passed();
}

bool CCmdInstance::IsCodeConfigured(uint16_t code) const
{
    for (size_t i = 0; i < OutputCount(); ++i)
        if (GetCheckResult(i) == CHECK_OK && CodeOf(i) == code)
            return true;
    return false;
}

void CCmdInstance::UpdateSlotFlags()
{
    twoThrottles = IsCodeConfigured(CODE_THROTTLE_1) && IsCodeConfigured(CODE_THROTTLE_2);
    asyncSlot0 = IsCodeConfigured(CODE_THROTTLE_1_ASYNC) || IsCodeConfigured(CODE_MOTOR_1_ASYNC);
    asyncSlot1 = IsCodeConfigured(CODE_THROTTLE_2_ASYNC) || IsCodeConfigured(CODE_MOTOR_2_ASYNC);
}

void CCmdInstance::UpdateDelayFlags()
{
    intakeDelay1 = IsCodeConfigured(CODE_INTAKE_DELAY_1);
    intakeDelay2 = IsCodeConfigured(CODE_INTAKE_DELAY_2);
    exhaustDelay1 = IsCodeConfigured(CODE_EXHAUST_DELAY_1);
    exhaustDelay2 = IsCodeConfigured(CODE_EXHAUST_DELAY_2);
}

void CCmdInstance::WriteDescription(size_t i)
{
    WriteValueText(*this, outputs_[i].descriptionName, DescribeOutput(i, OutputsView{outputs_}, LoadTextA));
}

// Each fault on a line of its own.
void CCmdInstance::SetReportText(int slot, const std::vector<uint32_t>& lines)
{
    std::wstring text;
    for (uint32_t id : lines)
        text += L"\n" + LoadTextW(id);
    if (!text.empty())
        text.erase(0, 1);
    if (CZorReport* slots = Report())
        slots->SetText(slot, text);
}
