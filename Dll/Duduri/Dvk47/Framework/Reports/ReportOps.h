#pragma once

#include <string>

class CZorReportBase;

// What the action protocol does with a report of either form.

// The general text of a slotted report, the one text of a single-text report.
void SetGeneralText(CZorReportBase& report, const std::wstring& text);
