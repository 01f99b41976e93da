#include "Framework/Reports/TextReport.h"

#include <vector>

CZorTextReport::CZorTextReport(plat::Window* parent, CModuleInstance& owner, std::wstring caption,
                               const ReportForm& form)
    : CZorReportBase(parent, owner, std::move(caption), form)
{
}

void CZorTextReport::SetText(const std::wstring& text)
{
    if (!Exists())
        return;
    text_ = text;
    std::vector<std::wstring> rows;
    if (!text_.empty())
        AppendLines(rows, text_);
    ShowRows(rows);
}
