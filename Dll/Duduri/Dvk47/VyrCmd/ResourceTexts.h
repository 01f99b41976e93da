#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vyrcmd
{

using StringTable = std::vector<std::pair<uint32_t, std::wstring>>;

// The error report's template and controls.
inline constexpr uint32_t IDD_REPORT = 1010;
inline constexpr int IDC_REPORT_GROUP = 1000;
inline constexpr int IDC_REPORT_LIST = 1001;

// The parts of the module's string table, gathered into its resource bundle.
void AddMessageTexts(StringTable& table);
void AddCodeNameTexts(StringTable& table);
void AddCodeNoteTexts(StringTable& table);

} // namespace vyrcmd
