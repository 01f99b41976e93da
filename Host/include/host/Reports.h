#pragma once

// What the modules' report windows show: every modeless dialog that exists and holds a list.

#include <cstdint>
#include <string>
#include <vector>

namespace host
{

struct ReportView
{
    uint32_t templateId = 0;
    std::wstring caption;
    bool visible = false;
    std::vector<std::wstring> rows; // the first column of each row
};

std::vector<ReportView> OpenReports();

} // namespace host
