#include "ConfigurationDialog.h"

#include "EtaInstance.h"
#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/TableChecks.h"

#include "plat/ListView.h"
#include "plat/Notifications.h"
#include "plat/Text.h"

namespace
{

constexpr uint32_t kListStyle = plat::LVS_EX_FULLROWSELECT | plat::LVS_EX_ONECLICKACTIVATE;
constexpr int kLabelWidth = 250;
constexpr int kValueWidth = 1000;

} // namespace

CZorCalEtaDialog::CZorCalEtaDialog(plat::Window* parent, CEtaInstance& instance, std::wstring caption)
    : plat::Dialog(etam47::IDD_CONFIGURATION, parent), instance(instance), caption(std::move(caption))
{
}

bool CZorCalEtaDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption);
    plat::ListView& list = List();
    list.SetExtendedStyle(kListStyle);
    list.InsertColumn(0, L"", plat::LVCFMT_LEFT, kLabelWidth);
    list.InsertColumn(1, L"", plat::LVCFMT_LEFT, kValueWidth);
    FillList();
    return true;
}

void CZorCalEtaDialog::FillList()
{
    rowCount = 0;
    List().DeleteAllItems();
    AddEngineRows();
    AddFlywheelRows();
    AddSensorRows();
    AddIgnitionRows();
    AddInjectionRows();
    AddLoadRows();
    AddLimiterRows();
    AddGearboxRows();
    AddFuelRows();
    AddRevCounterRows();
    AddCommandRows();
}

void CZorCalEtaDialog::AddRow(const std::wstring& label)
{
    List().InsertItem(rowCount, label);
    ++rowCount;
}

void CZorCalEtaDialog::AddRow(const std::wstring& label, const std::wstring& value)
{
    const int row = List().InsertItem(rowCount, label);
    List().SetItemText(row, 1, value);
    ++rowCount;
}

void CZorCalEtaDialog::AddBlankRow()
{
    AddRow(L"", L"");
}

bool CZorCalEtaDialog::ReadExactTable(const std::string& name, size_t bytes, std::vector<uint16_t>& table,
                                      bool classOne)
{
    table.clear();
    if (!HasVariable(instance, name) || (classOne && GetVariableClassStrict(instance, name) != 1))
        return false;
    return ReadValueArray16(instance, name, table) && CheckTableLength(table, bytes);
}

std::wstring CZorCalEtaDialog::Title(const std::string& name)
{
    std::string title;
    GetVariableText(instance, name, title);
    return plat::AnsiToWide(title);
}

bool CZorCalEtaDialog::ReferenceText(const std::string& name, std::wstring& text)
{
    std::wstring element;
    if (!GetElementText(instance, name, 0, 0, element))
        return false;
    const size_t first = element.find_first_not_of(L" \t\r\n");
    const size_t last = element.find_last_not_of(L" \t\r\n");
    text = first == std::wstring::npos ? std::wstring() : element.substr(first, last - first + 1);
    return true;
}

plat::ListView& CZorCalEtaDialog::List()
{
    return Item<plat::ListView>(etam47::IDC_CONFIGURATION_LIST);
}
