#include "Framework/Reports/Report.h"

#include "plat/ListView.h"

#include <algorithm>
#include <iterator>

namespace
{

// The parts of the list, in order; slot i is part kFirstSlotPart + i.
constexpr size_t kSecondGeneralPart = 0;
constexpr size_t kGeneralPart = 1;
constexpr size_t kFirstSlotPart = 2;

} // namespace

CZorReport::CZorReport(plat::Window* parent, CModuleInstance& owner, std::wstring caption,
                       const ReportForm& form, uint32_t slotCount, const ReportTitleSource& titles)
    : CZorReportBase(parent, owner, std::move(caption), form), hasSecondGeneral_(form.secondGeneralText),
      generalClearsSlots_(form.generalClearsSlots), titledSlotsOnly_(form.titledSlotsOnly),
      growingSlots_(form.growingSlots), sectionsOnly_(form.sectionsOnly), titles_(titles),
      rowCounts_(kFirstSlotPart)
{
    GrowTo(slotCount);
}

void CZorReport::GrowTo(uint32_t count)
{
    if (count <= slotTexts_.size())
        return;
    slotTitles_.reserve(count);
    for (auto next = static_cast<uint32_t>(slotTitles_.size()); next < count; ++next)
        slotTitles_.push_back(titles_ ? titles_(next) : std::wstring());
    slotTexts_.resize(count);
    rowCounts_.Grow(kFirstSlotPart + count);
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
    if (sectionsOnly_ && slot == REPORT_SLOT_GENERAL)
        slot = 0;
    if (growingSlots_ && slot >= 0)
        GrowTo(static_cast<uint32_t>(slot) + 1);
    if (titledSlotsOnly_ && (slot < 0 || Title(static_cast<uint32_t>(slot)).empty()))
        return;
    std::wstring* stored = TextOf(*this, slot);
    if (!stored)
        return;
    *stored = text;
    if (slot == REPORT_SLOT_GENERAL && generalClearsSlots_)
    {
        ClearSlots();
        return;
    }
    const size_t part = PartOf(slot);
    const std::vector<std::wstring> rows = PartRows(part);
    const size_t first = rowCounts_.Before(part);
    const size_t replaced = rowCounts_.Count(part);
    const size_t listedBefore = rowCounts_.Total();
    rowCounts_.Set(part, rows.size());
    if (!Exists())
        return;
    if (static_cast<size_t>(List().GetItemCount()) != listedBefore)
    {
        ShowRows(Rows());
        return;
    }
    ReplaceRows(first, replaced, rows);
}

// The general text of a form that empties every slot: the whole list is built again.
void CZorReport::ClearSlots()
{
    std::fill(slotTexts_.begin(), slotTexts_.end(), std::wstring());
    for (size_t part = 0; part < kFirstSlotPart + slotTexts_.size(); ++part)
        rowCounts_.Set(part, PartRows(part).size());
    if (Exists())
        ShowRows(Rows());
}

// A text gives at least two rows, so the report holds a text exactly when it has rows.
bool CZorReport::HasText() const
{
    return rowCounts_.Total() > 0;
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

size_t CZorReport::PartOf(int slot)
{
    if (slot == REPORT_SLOT_SECOND_GENERAL)
        return kSecondGeneralPart;
    if (slot == REPORT_SLOT_GENERAL)
        return kGeneralPart;
    return kFirstSlotPart + static_cast<size_t>(slot);
}

std::vector<std::wstring> CZorReport::PartRows(size_t part) const
{
    std::vector<std::wstring> rows;
    if (part < kFirstSlotPart)
    {
        const std::wstring& text = part == kSecondGeneralPart ? secondGeneral_ : general_;
        if (!text.empty())
            AppendLines(rows, text + L"\n");
        return rows;
    }
    const size_t slot = part - kFirstSlotPart;
    if (!slotTexts_[slot].empty())
        AppendLines(rows, slotTitles_[slot] + L"\n" + slotTexts_[slot] + L"\n");
    return rows;
}

std::vector<std::wstring> CZorReport::Rows() const
{
    std::vector<std::wstring> rows;
    for (size_t part = 0; part < kFirstSlotPart + slotTexts_.size(); ++part)
    {
        std::vector<std::wstring> partRows = PartRows(part);
        rows.insert(rows.end(), std::make_move_iterator(partRows.begin()),
                    std::make_move_iterator(partRows.end()));
    }
    return rows;
}
