#include "host/Reports.h"

#include <plat/Dialog.h>
#include <plat/ListView.h>
#include <plat/Window.h>

namespace host
{

namespace
{

const plat::ListView* FindList(const plat::Window& window)
{
    for (const plat::Window* child : window.Children())
    {
        if (const auto* list = dynamic_cast<const plat::ListView*>(child))
            return list;
        if (const plat::ListView* list = FindList(*child))
            return list;
    }
    return nullptr;
}

} // namespace

std::vector<ReportView> OpenReports()
{
    std::vector<ReportView> reports;
    for (const plat::Window* window : plat::TopLevelWindows())
    {
        const auto* dialog = dynamic_cast<const plat::Dialog*>(window);
        if (!dialog || !dialog->Exists() || dialog->IsModalRunning())
            continue;
        const plat::ListView* list = FindList(*dialog);
        if (!list)
            continue;
        ReportView view{dialog->TemplateId(), dialog->GetWindowText(), dialog->IsWindowVisible(), {}};
        for (int row = 0; row < list->GetItemCount(); ++row)
            view.rows.push_back(list->GetItemText(row, 0));
        reports.push_back(std::move(view));
    }
    return reports;
}

} // namespace host
