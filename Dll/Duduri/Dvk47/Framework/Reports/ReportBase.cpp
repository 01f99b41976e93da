#include "Framework/Reports/ReportBase.h"

#include "Framework/Dialogs/ScrollRepaint.h"
#include "Framework/Protocol/ModuleInstance.h"

#include "plat/ListView.h"
#include "plat/Notifications.h"

#include <algorithm>

namespace
{

constexpr uint32_t kReportListStyle =
    plat::LVS_EX_GRIDLINES | plat::LVS_EX_FULLROWSELECT | plat::LVS_EX_ONECLICKACTIVATE;
constexpr int kColumnWidth = 1000;

} // namespace

CZorReportBase::CZorReportBase(plat::Window* parent, CModuleInstance& owner, std::wstring caption,
                               const ReportForm& form)
    : plat::Dialog(form.templateId, parent), owner_(owner), caption_(std::move(caption)), listId_(form.listId)
{
    Map(plat::LVN_ENDSCROLL, listId_, &CZorReportBase::OnEndScrollList);
}

bool CZorReportBase::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    plat::ListView& list = List();
    list.SetExtendedStyle(kReportListStyle);
    list.InsertColumn(0, L"", plat::LVCFMT_LEFT, kColumnWidth);
    return true;
}

plat::ListView& CZorReportBase::List()
{
    return Item<plat::ListView>(listId_);
}

void CZorReportBase::ShowRows(const std::vector<std::wstring>& rows)
{
    plat::ListView& list = List();
    list.DeleteAllItems();
    for (const std::wstring& row : rows)
        list.InsertItem(list.GetItemCount(), row);
    ShowOrHide(!rows.empty());
}

void CZorReportBase::ReplaceRows(size_t first, size_t count, const std::vector<std::wstring>& rows)
{
    plat::ListView& list = List();
    const size_t kept = std::min(count, rows.size());
    for (size_t i = 0; i < kept; ++i)
        list.SetItemText(static_cast<int>(first + i), 0, rows[i]);
    for (size_t i = kept; i < rows.size(); ++i)
        list.InsertItem(static_cast<int>(first + i), rows[i]);
    for (size_t i = kept; i < count; ++i)
        list.DeleteItem(static_cast<int>(first + kept));
    ShowOrHide(list.GetItemCount() > 0);
}

void CZorReportBase::ShowIfNotEmpty()
{
    if (Exists())
        ShowOrHide(HasText());
}

void CZorReportBase::ShowOrHide(bool show)
{
    ShowWindow(show);
    if (show)
        EnableWindow(true);
}

void CZorReportBase::OnCloseReport()
{
    ShowWindow(false);
}

intptr_t CZorReportBase::OnEndScrollList(plat::Notification&)
{
    RepaintAfterScroll(owner_, List());
    return 0;
}

void AppendLines(std::vector<std::wstring>& rows, const std::wstring& text)
{
    size_t start = 0;
    for (size_t feed = text.find(L'\n'); feed != std::wstring::npos; feed = text.find(L'\n', start))
    {
        rows.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    rows.push_back(text.substr(start));
}
