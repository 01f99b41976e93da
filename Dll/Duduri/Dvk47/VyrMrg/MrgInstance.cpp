#include "MrgInstance.h"

#include "MrgControls.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Strategy/TableMapDialog.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

namespace
{

constexpr size_t CONFIG_WORDS = 3;
constexpr size_t TABLE_BYTES = 10;
constexpr size_t VERTICAL_PAIR = 3;

StrategyForm Form()
{
    StrategyForm form;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    return form;
}

const TableMapForm kMapForm{
    {IDD_MAP_INPUTS, IDC_VERTICAL_INPUT, 0, IDS_NO_DATA}, {1, 2}, VERTICAL_PAIR, std::nullopt};

} // namespace

CMrgInstance::CMrgInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form()) {}

bool CMrgInstance::ReadConfiguration(const std::string& name)
{
    table.clear();
    tableName.clear();
    std::vector<uint32_t> config;
    if (!ReadValueArray32(*this, name, config) || config.size() != CONFIG_WORDS)
        return false;
    if (!GetVariableNameById(*this, static_cast<int32_t>(config[1]), tableName))
        return false;
    int32_t known = 0;
    if (!GetVarAttr12(*this, tableName, known) || known == 0)
        tableName.clear();
    else if (!ReadValueArray16(*this, tableName, table))
        return false;
    checkResult = CHECK_NOT_RECEIVED;
    return GetVariableNameById(*this, static_cast<int32_t>(config[2]), mapName_);
}

std::vector<std::wstring> CMrgInstance::TableFaults()
{
    if (!CheckTableLength(table, TABLE_BYTES))
    {
        checkResult = CHECK_FORMAT_UNKNOWN;
        return {LoadTextW(IDS_TABLE_FORMAT_UNKNOWN)};
    }
    std::vector<std::wstring> lines;
    if (table[1] != 1 || table[2] != 2)
        lines.push_back(LoadTextW(IDS_TABLE_STRUCTURE));
    std::string input;
    if (table[VERTICAL_PAIR] != 0 &&
        !GetVariableNameById(*this, static_cast<int32_t>(PairValue(table, VERTICAL_PAIR)), input))
        lines.push_back(LoadTextW(IDS_VERTICAL_INPUT_UNKNOWN));
    checkResult = lines.empty() ? CHECK_OK : CHECK_ERRORS;
    return lines;
}

void CMrgInstance::CheckHomogeneity()
{
    if (tableName.empty())
        return;
    std::vector<std::wstring> lines;
    // A table of class 0 has not come from the machine: the last verdict stands.
    if (GetVariableClassStrict(*this, tableName) != 0)
    {
        lines = TableFaults();
        if (checkResult == CHECK_OK)
            SetErrorMark(*this, tableName, 0);
    }
    if (checkResult == CHECK_ERRORS || checkResult == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, tableName, 1, true);
    BindMapScale();
    PublishFaults(lines);
}

void CMrgInstance::BindMapScale()
{
    if (checkResult < 0)
    {
        SetMapVerticalInput(*this, mapName_, -1);
        return;
    }
    NotifyItemRefresh(*this, mapName_);
    SetMapVerticalInput(*this, mapName_, PairInput(table, VERTICAL_PAIR));
}

int CMrgInstance::RunEditDialog(const std::wstring& caption)
{
    CZorTableMapDialog dialog(plat::MainWindow(), *this, caption, kMapForm, table);
    return RunModal(dialog);
}

std::wstring CMrgInstance::EditCaption()
{
    return TitleOf(mapName_) + L" " + GetMachineName(*this);
}

std::wstring CMrgInstance::RefusalTitle(int kind, uint32_t)
{
    (void)kind;
    return tableName.empty() ? std::wstring() : TitleOf(tableName);
}
