#pragma once

#include <string>

class CZorReportBase;

// What the action protocol does with a report of either form.

// Shows and enables the window when it holds any text, hides it otherwise.
void ShowIfNotEmpty(CZorReportBase& report);
// The general text of a slotted report, the one text of a single-text report.
void SetGeneralText(CZorReportBase& report, const std::wstring& text);
