#include "StrInstance.h"

#include "StrControls.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Strategy/TableMapDialog.h"

#include "plat/MainWindow.h"

#include <array>

namespace
{

constexpr size_t TABLE_WORDS = 12;
// The older layout, without MAP_B's pair.
constexpr size_t OLD_TABLE_WORDS = 10;
const std::vector<uint16_t> kHeader{2, 3, 5};

StrategyForm Form()
{
    StrategyForm form;
    form.report = {IDD_REPORT, IDC_REPORT_LIST};
    form.userLists = USER_LIST_COUNT;
    form.texts.notReceived = 17016;
    return form;
}

const TableMapForm kEditForm{
    {IDD_EDIT_INPUTS, IDC_EDIT_VERTICAL, IDC_EDIT_HORIZONTAL, IDS_NO_DATA}, kHeader, 4, 6};
// MAP_A: the vertical input is not the user's (its combo disabled); MAP_B: one combo, wide lists.
const std::array<TableMapForm, 2> kMapForms{
    TableMapForm{
        {IDD_MAP_INPUTS, 0, IDC_MAP_HORIZONTAL, IDS_NO_DATA}, kHeader, std::nullopt, 8, IDC_MAP_VERTICAL},
    TableMapForm{{IDD_MAP_INPUTS, IDC_MAP_VERTICAL, 0, IDS_NO_DATA}, kHeader, 10, std::nullopt, 0, true},
};

} // namespace

CStrInstance::CStrInstance(int32_t index, CModuleApp& app) : CStrategyInstance(index, app, Form()) {}

bool CStrInstance::ReadConfiguration(const std::string& name)
{
    tableName = name;
    mapNames = {"MAP_A", "MAP_B"};
    return ReadValueArray16(*this, name, table) && ReadValueInt(*this, "FIX_INPUTS", inputs_);
}

void CStrInstance::UpgradeTable()
{
    std::vector<uint16_t> upgraded = table;
    upgraded.insert(upgraded.end(), {0, 0xFFFF});
    upgraded[0] = static_cast<uint16_t>(upgraded.size() * 2);
    if (WriteValueArray16(*this, tableName, upgraded))
    {
        table = upgraded;
        state |= STATE_SKIP_ECHO;
    }
}

void CStrInstance::CheckHomogeneity()
{
    if (table.size() == OLD_TABLE_WORDS)
        UpgradeTable();
    std::vector<std::wstring> lines;
    if (GetVariableClassStrict(*this, tableName) != 0)
    {
        checkResult = CHECK_OK;
        if (table.size() != TABLE_WORDS || table[0] != TABLE_WORDS * 2)
        {
            lines.push_back(L"Fixture table format unknown");
            checkResult = CHECK_FORMAT_UNKNOWN;
        }
        else if (!std::equal(kHeader.begin(), kHeader.end(), table.begin() + 1))
        {
            lines.push_back(L"Fixture table header wrong");
            checkResult = CHECK_ERRORS;
        }
        SetErrorMark(*this, tableName, checkResult == CHECK_OK ? 0 : 1);
    }
    PublishFaults(lines);
}

int CStrInstance::RunEditDialog(const std::wstring& caption)
{
    CZorTableMapDialog dialog(plat::MainWindow(), *this, caption, kEditForm, table);
    return RunModal(dialog);
}

int CStrInstance::RunMapDialog(size_t map, const std::wstring& caption)
{
    CZorTableMapDialog dialog(plat::MainWindow(), *this, caption, kMapForms.at(map), table);
    return RunModal(dialog);
}

bool CStrInstance::IsWatched(const std::string& name, int family)
{
    return CStrategyInstance::IsWatched(name, family) || (family == WATCH_INPUTS && name == "FIX_INPUTS");
}

bool CStrInstance::ReadObject(const std::string& name, int family)
{
    if (family == WATCH_INPUTS)
        return ReadValueInt(*this, name, inputs_);
    return CStrategyInstance::ReadObject(name, family);
}

bool CStrInstance::DefersCheck(const std::string& name, int family)
{
    (void)name;
    return family != WATCH_INPUTS;
}
