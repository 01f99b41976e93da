#pragma once

#include "Framework/Reports/ReportBase.h"
#include "Framework/Reports/RowCounts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Gives the title of slot i (0 to count - 1), asked once per slot, in order, at construction.
using ReportTitleSource = std::function<std::wstring(uint32_t slot)>;

inline constexpr int REPORT_SLOT_GENERAL = -1;
// Only in a report whose form has a second general text.
inline constexpr int REPORT_SLOT_SECOND_GENERAL = -2;

// The slotted error report: a general text and one titled text per checked item. Texts set
// before the window exists are kept and shown by the next SetText or ShowIfNotEmpty.
class CZorReport : public CZorReportBase
{
public:
    CZorReport(plat::Window* parent, CModuleInstance& owner, std::wstring caption, const ReportForm& form,
               uint32_t slotCount, const ReportTitleSource& titles);

    // Slot REPORT_SLOT_GENERAL, 0 to count - 1 (any slot from 0 in a growing form), or
    // REPORT_SLOT_SECOND_GENERAL when the form has it; any other slot is ignored. Updates the slot's rows
    // when the window exists (the whole list when it does not yet show the report's other texts).
    void SetText(int slot, const std::wstring& text);
    bool HasText() const override;
    // Empty for a slot outside the report.
    std::wstring Text(int slot) const;
    std::wstring Title(uint32_t slot) const;

private:
    // The text stored for slot, or null for a slot outside the report.
    template <class Self>
    static auto TextOf(Self& self, int slot) -> decltype(&self.general_);
    static size_t PartOf(int slot);
    // The rows of one part of the list: the second general text, the general text, a slot.
    std::vector<std::wstring> PartRows(size_t part) const;
    std::vector<std::wstring> Rows() const;
    void ClearSlots();
    void GrowTo(uint32_t count);

    bool hasSecondGeneral_;
    bool generalClearsSlots_;
    bool titledSlotsOnly_;
    bool growingSlots_;
    bool sectionsOnly_;
    ReportTitleSource titles_;
    std::wstring secondGeneral_;
    std::wstring general_;
    std::vector<std::wstring> slotTexts_;
    std::vector<std::wstring> slotTitles_;
    RowCounts rowCounts_;
};
