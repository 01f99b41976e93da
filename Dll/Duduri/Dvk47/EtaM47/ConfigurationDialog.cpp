#include "ConfigurationDialog.h"

#include "EtaInstance.h"
#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/TableChecks.h"

#include "plat/ListView.h"
#include "plat/Notifications.h"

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

bool CZorCalEtaDialog::ReadExactTable(const std::string& name, size_t bytes, std::vector<uint16_t>& table)
{
    table.clear();
    if (!HasVariable(instance, name) || !ReadValueArray16(instance, name, table))
        return false;
    return CheckTableLength(table, bytes);
}

plat::ListView& CZorCalEtaDialog::List()
{
    return Item<plat::ListView>(etam47::IDC_CONFIGURATION_LIST);
}
