#include "Framework/Reports/Report.h"

#include <algorithm>

CZorReport::CZorReport(plat::Window* parent, CModuleInstance& owner, std::wstring caption,
                       const ReportForm& form, uint32_t slotCount, const ReportTitleSource& titles)
    : CZorReportBase(parent, owner, std::move(caption), form), hasSecondGeneral_(form.secondGeneralText),
      slotTexts_(slotCount)
{
    slotTitles_.reserve(slotCount);
    for (uint32_t slot = 0; slot < slotCount; ++slot)
        slotTitles_.push_back(titles ? titles(slot) : std::wstring());
}

template <class Self>
auto CZorReport::TextOf(Self& self, int slot) -> decltype(&self.general_)
{
    if (slot == REPORT_SLOT_GENERAL)
        return &self.general_;
    if (slot == REPORT_SLOT_SECOND_GENERAL && self.hasSecondGeneral_)
        return &self.secondGeneral_;
    if (slot >= 0 && static_cast<size_t>(slot) < self.slotTexts_.size())
        return &self.slotTexts_[slot];
    return nullptr;
}

void CZorReport::SetText(int slot, const std::wstring& text)
{
    std::wstring* stored = TextOf(*this, slot);
    if (!stored)
        return;
    *stored = text;
    if (Exists())
        ShowRows(Rows());
}

bool CZorReport::HasText() const
{
    return !secondGeneral_.empty() || !general_.empty() ||
           std::any_of(
               slotTexts_.begin(), slotTexts_.end(), [](const std::wstring& t) { return !t.empty(); });
}

std::wstring CZorReport::Text(int slot) const
{
    const std::wstring* stored = TextOf(*this, slot);
    return stored ? *stored : std::wstring();
}

std::wstring CZorReport::Title(uint32_t slot) const
{
    return slot < slotTitles_.size() ? slotTitles_[slot] : std::wstring();
}

std::vector<std::wstring> CZorReport::Rows() const
{
    std::vector<std::wstring> rows;
    if (!secondGeneral_.empty())
        AppendLines(rows, secondGeneral_ + L"\n");
    if (!general_.empty())
        AppendLines(rows, general_ + L"\n");
    for (size_t slot = 0; slot < slotTexts_.size(); ++slot)
        if (!slotTexts_[slot].empty())
            AppendLines(rows, slotTitles_[slot] + L"\n" + slotTexts_[slot] + L"\n");
    return rows;
}
