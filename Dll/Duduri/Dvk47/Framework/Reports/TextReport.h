#pragma once

#include "Framework/Reports/ReportBase.h"

#include <string>

// The single-text error report. It keeps a text only while its window exists: a text set
// before Create() is dropped.
class CZorTextReport : public CZorReportBase
{
public:
    CZorTextReport(plat::Window* parent, CModuleInstance& owner, std::wstring caption,
                   const ReportForm& form);

    // One row per line; an empty text hides the window.
    void SetText(const std::wstring& text);
    bool HasText() const override { return !text_.empty(); }

    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
};
