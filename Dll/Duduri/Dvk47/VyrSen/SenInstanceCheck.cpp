#include "SenInstance.h"

#include "HomogeneityRun.h"
#include "StringIds.h"

#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/MeasurementInputTable.h"
#include "Framework/Text/TextLoad.h"

using namespace vyrsen;

int CSenInstance::CheckHomogeneity()
{
    variableMeasurements.clear();
    if (GetVariableClass(*this, inputsTableName, true) == 0)
    {
        SetReportGeneralText(std::wstring());
        return 0;
    }
    if (inputsTableCopy.empty() || IsMachine())
    {
        if (!InputsStructureValid(inputsTable, measurementIds))
        {
            SetReportGeneralText(LoadTextW(IDS_INPUTS_UNKNOWN));
            checkResult = CHECK_FORMAT_UNKNOWN;
            SetErrorMark(*this, inputsTableName, 1, true);
            return 0;
        }
        inputsTableCopy = inputsTable;
    }
    else
    {
        MergeInputsTable();
    }

    SetReportGeneralText(std::wstring());
    checkResult = CHECK_OK;
    HomogeneityRun run(*this);
    for (size_t i = 0; i < measurementIds.size(); ++i)
        if (!run.CheckMeasurement(i))
            checkResult = CHECK_ERRORS;
    state |= STATE_WRITING_MEASUREMENT_TABLE;
    WriteValueArray16(*this, measurementInputTableName, MeasurementInputWords(run.Records()));
    state &= ~STATE_WRITING_MEASUREMENT_TABLE;

    CheckConversionMaps();
    if (checkResult == CHECK_OK)
    {
        SetErrorMark(*this, inputsTableName, 0);
        PublishErrorStateTexts();
    }
    else
    {
        SetErrorMark(*this, inputsTableName, 1, true);
    }
    if (checkResult == CHECK_OK && conSendPending)
        SendRuleItems();
    else if (checkResult == CHECK_OK && bankSendPending)
        SendBankRuleItems();
    for (size_t i = 0; i < rawValueIds.size() && i < rawValueNames.size(); ++i)
    {
        if (rawValueIds[i] == -1)
            continue;
        NotifyItemRefresh(*this, rawValueNames[i]);
        NotifyValueRefresh(*this, rawValueNames[i]);
    }
    ApplyRuleItems();
    ApplyResolutionMode();
    return 1;
}

// An offline document keeps the module's order of the measurements: the channels of a table
// changed in the host are taken into the accepted copy, which is written back when they differ.
void CSenInstance::MergeInputsTable()
{
    if (MergeInputs(inputsTable, measurementIds, inputsTableCopy) && inputsTable == inputsTableCopy)
        return;
    inputsTable = inputsTableCopy;
    state |= STATE_ECHO_INPUTS;
    // No echo follows a write that failed.
    if (!WriteValueArray16(*this, inputsTableName, inputsTable))
        state &= ~STATE_ECHO_INPUTS;
}
