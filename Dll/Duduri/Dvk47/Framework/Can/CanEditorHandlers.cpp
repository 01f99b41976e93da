#include "Framework/Can/CanEditorDialog.h"

#include "Framework/Can/CanInstance.h"
#include "Framework/Can/CanTables.h"
#include "Framework/Can/CanTexts.h"
#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Protocol/MessageCaption.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/MainWindow.h"
#include "plat/Menu.h"
#include "plat/MessageBox.h"
#include "plat/Notifications.h"
#include "plat/ParseInt.h"
#include "plat/TabControl.h"

#include <optional>

namespace
{

constexpr uint16_t EMISSION_PERIOD = 10;
constexpr int32_t MAX_WORD = 0xFFFF;

// The identifier typed in hexadecimal.
std::optional<int32_t> HexText(const std::wstring& text)
{
    return plat::ParseInt(L"0x" + text, plat::IntSyntax::DecimalOrHex);
}

// A word typed in decimal, or hexadecimal after "0x"; none for a negative number.
std::optional<int32_t> WordText(const std::wstring& text)
{
    const std::optional<int32_t> value = plat::ParseInt(text, plat::IntSyntax::DecimalOrHex);
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

} // namespace

void CZorCalCanDialog::Reselect(int id, int entry)
{
    Item<plat::ComboBox>(id).SetCurSel(entry);
}

void CZorCalCanDialog::OnBusTypeChosen()
{
    busTypeIndex_ = Item<plat::ComboBox>(IDC_CAN_BUS_TYPE).GetCurSel();
    if (busTypeIndex_ < 0 || static_cast<size_t>(busTypeIndex_) >= busTypes_.size())
        busTypeIndex_ = 0;
    if (busTypeIndex_ == 0)
    {
        frames_.clear();
        currentFrame_ = -1;
    }
    RebuildFrameTabs();
    ShowCurrentFrame();
}

void CZorCalCanDialog::OnFrameCountChosen()
{
    const int chosen = Item<plat::ComboBox>(IDC_CAN_FRAME_COUNT).GetCurSel();
    if (chosen < 0)
        return;
    const auto count = static_cast<size_t>(chosen);
    if (count > MaxFrames())
    {
        Reselect(IDC_CAN_FRAME_COUNT, static_cast<int>(frames_.size()));
        ShowError(instance_.Profile().tooManyFramesText);
        return;
    }
    frames_.resize(count, NewFrame());
    if (currentFrame_ < 0 || static_cast<size_t>(currentFrame_) >= count)
        currentFrame_ = static_cast<int>(count) - 1;
    RebuildFrameTabs();
    ShowCurrentFrame();
}

void CZorCalCanDialog::OnSlotCountChosen()
{
    CanFrame* frame = Current();
    const int chosen = Item<plat::ComboBox>(IDC_CAN_SLOT_COUNT).GetCurSel();
    if (!frame || chosen < 0)
        return;
    ResizeSlots(*frame, static_cast<size_t>(chosen));
    const int n = static_cast<int>(SlotCount(*frame));
    const int keep = currentSlot_ >= 0 && currentSlot_ < n ? currentSlot_ : n - 1;
    RebuildSlotTabs();
    ShowFrameControls(true, n > 0);
    currentSlot_ = keep;
    ShowCurrentSlot();
}

void CZorCalCanDialog::OnVariableChosen()
{
    const CanFrame* frame = Current();
    if (!frame)
        return;
    selectedVariable_ = std::max(Item<plat::ComboBox>(IDC_CAN_VARIABLE).GetCurSel(), 0);
    const bool emission = IsEmissionFrame(*frame);
    if (emission == (selectedVariable_ != 0))
    {
        SetSlotWord(*Current(), static_cast<size_t>(std::max(currentSlot_, 0)), SLOT_VALUE, 0);
        SetDlgItemText(IDC_CAN_VALUE, L"0");
        ShowValue(false);
        return;
    }
    SetDlgItemText(IDC_CAN_VALUE, std::to_wstring(SlotWordOf(
                                      *frame, static_cast<size_t>(std::max(currentSlot_, 0)), SLOT_VALUE)));
    ShowValue(true);
}

void CZorCalCanDialog::OnPositionChosen(bool msb)
{
    CanFrame* frame = Current();
    if (!frame || currentSlot_ < 0)
        return;
    const int entry = Item<plat::ComboBox>(msb ? IDC_CAN_MSB : IDC_CAN_LSB).GetCurSel();
    const auto s = static_cast<size_t>(currentSlot_);
    const uint16_t positions = SlotWordOf(*frame, s, SLOT_POSITIONS);
    const uint16_t byte = entry <= 0 ? NO_BYTE : static_cast<uint16_t>(entry - 1);
    SetSlotWord(*frame, s, SLOT_POSITIONS,
                msb ? static_cast<uint16_t>((positions & 0x00FF) | byte << 8)
                    : static_cast<uint16_t>((positions & 0xFF00) | byte));
}

void CZorCalCanDialog::OnFrameTabChanged()
{
    plat::TabControl& tabs = Item<plat::TabControl>(IDC_CAN_FRAMES);
    const int chosen = tabs.GetCurSel();
    const int code = ValidateFrame();
    if (code != FRAME_VALID)
    {
        tabs.SetCurSel(currentFrame_);
        ShowValidationError(code);
        return;
    }
    currentFrame_ = chosen;
    ShowCurrentFrame();
}

void CZorCalCanDialog::OnSlotTabChanged()
{
    plat::TabControl& tabs = Item<plat::TabControl>(IDC_CAN_SLOTS);
    const int chosen = tabs.GetCurSel();
    if (StoreCurrentSlot() != FRAME_VALID)
    {
        tabs.SetCurSel(currentSlot_);
        ShowValidationError(FAULT_VALUE);
        return;
    }
    currentSlot_ = chosen;
    ShowCurrentSlot();
}

void CZorCalCanDialog::OnEmission()
{
    SetDirection(true);
}

void CZorCalCanDialog::OnReception()
{
    SetDirection(false);
}

// A new direction wipes the frame's variables; the identifier typed is taken when it fits.
void CZorCalCanDialog::SetDirection(bool emission)
{
    CanFrame* frame = Current();
    if (!frame)
        return;
    (*frame)[FRAME_PERIOD] = emission ? EMISSION_PERIOD : 0;
    ResizeSlots(*frame, 0);
    uint16_t high = (*frame)[FRAME_ID_HIGH];
    const std::optional<int32_t> typed = HexText(GetDlgItemText(IDC_CAN_ID));
    const bool longId = (high & HIGH_LONG) != 0;
    if (typed && IdentifierInRange(static_cast<uint32_t>(*typed), longId))
    {
        (*frame)[FRAME_ID_LOW] = static_cast<uint16_t>(*typed);
        high = static_cast<uint16_t>((static_cast<uint32_t>(*typed) >> 16) | (high & HIGH_LONG));
    }
    (*frame)[FRAME_ID_HIGH] = emission ? (high | HIGH_EMISSION) : (high & ~HIGH_EMISSION);
    ShowCurrentFrame();
}

void CZorCalCanDialog::OnLongId()
{
    CanFrame* frame = Current();
    if (!frame)
        return;
    const bool longId = IsDlgButtonChecked(IDC_CAN_LONG_ID) != 0;
    (*frame)[FRAME_ID_HIGH] =
        longId ? ((*frame)[FRAME_ID_HIGH] | HIGH_LONG) : ((*frame)[FRAME_ID_HIGH] & ~HIGH_LONG);
    if (const std::optional<int32_t> typed = HexText(GetDlgItemText(IDC_CAN_ID)))
        ShowIdentifier(static_cast<uint32_t>(*typed), longId);
}

// The tab under the right click, -1 for none.
int CZorCalCanDialog::ClickedTab(int id)
{
    plat::TabControl& tabs = Item<plat::TabControl>(id);
    return tabs.HitTest(tabs.ScreenToClient(plat::GetMessagePos()));
}

void CZorCalCanDialog::OnFrameMenu()
{
    const int clicked = ClickedTab(IDC_CAN_FRAMES);
    if (clicked < 0)
        return;
    const int code = ValidateFrame();
    if (code != FRAME_VALID)
    {
        ShowValidationError(code);
        return;
    }
    plat::PopupMenu menu;
    if (frames_.size() < MaxFrames())
    {
        menu.AppendMenu(IDS_CAN_INSERT_FRAME_BEFORE, LoadTextW(IDS_CAN_INSERT_FRAME_BEFORE));
        menu.AppendMenu(IDS_CAN_INSERT_FRAME_BEHIND, LoadTextW(IDS_CAN_INSERT_FRAME_BEHIND));
    }
    if (!frames_.empty())
        menu.AppendMenu(IDS_CAN_SUPPRESS_FRAME, LoadTextW(IDS_CAN_SUPPRESS_FRAME));
    const plat::Point at = plat::GetMessagePos();
    const uint32_t command = menu.TrackPopupMenu(plat::TPM_RETURNCMD, at.x, at.y, this);
    const auto k = static_cast<size_t>(clicked);
    if (command == IDS_CAN_INSERT_FRAME_BEFORE || command == IDS_CAN_INSERT_FRAME_BEHIND)
    {
        const size_t at = command == IDS_CAN_INSERT_FRAME_BEFORE ? k : k + 1;
        frames_.insert(frames_.begin() + static_cast<std::ptrdiff_t>(at), NewFrame());
        currentFrame_ = static_cast<int>(at);
    }
    else if (command == IDS_CAN_SUPPRESS_FRAME && k < frames_.size())
    {
        frames_.erase(frames_.begin() + static_cast<std::ptrdiff_t>(k));
        if (static_cast<size_t>(currentFrame_) >= frames_.size())
            currentFrame_ = static_cast<int>(frames_.size()) - 1;
    }
    else
    {
        return;
    }
    RebuildFrameTabs();
    ShowCurrentFrame();
}

void CZorCalCanDialog::OnSlotMenu()
{
    CanFrame* frame = Current();
    const int clicked = ClickedTab(IDC_CAN_SLOTS);
    if (!frame || clicked < 0)
        return;
    if (StoreCurrentSlot() != FRAME_VALID)
    {
        ShowValidationError(FAULT_VALUE);
        return;
    }
    const size_t n = SlotCount(*frame);
    plat::PopupMenu menu;
    if (n < MAX_SLOTS)
    {
        menu.AppendMenu(IDS_CAN_INSERT_DATA_BEFORE, LoadTextW(IDS_CAN_INSERT_DATA_BEFORE));
        menu.AppendMenu(IDS_CAN_INSERT_DATA_BEHIND, LoadTextW(IDS_CAN_INSERT_DATA_BEHIND));
    }
    if (n > 0)
        menu.AppendMenu(IDS_CAN_SUPPRESS_DATA, LoadTextW(IDS_CAN_SUPPRESS_DATA));
    const plat::Point at = plat::GetMessagePos();
    const uint32_t command = menu.TrackPopupMenu(plat::TPM_RETURNCMD, at.x, at.y, this);
    const auto g = static_cast<size_t>(clicked);
    if (command == IDS_CAN_INSERT_DATA_BEFORE || command == IDS_CAN_INSERT_DATA_BEHIND)
    {
        const size_t at = command == IDS_CAN_INSERT_DATA_BEFORE ? g : g + 1;
        InsertSlot(*frame, at);
        currentSlot_ = static_cast<int>(at);
    }
    else if (command == IDS_CAN_SUPPRESS_DATA)
    {
        SuppressSlot(*frame, g);
        if (static_cast<size_t>(currentSlot_) >= SlotCount(*frame))
            currentSlot_ = static_cast<int>(SlotCount(*frame)) - 1;
    }
    else
    {
        return;
    }
    const int shown = currentSlot_;
    RebuildSlotTabs();
    ShowFrameControls(true, SlotCount(*frame) > 0);
    currentSlot_ = shown;
    ShowCurrentSlot();
}

int CZorCalCanDialog::ValidateFrame()
{
    CanFrame* frame = Current();
    if (!frame)
        return FRAME_VALID;
    const bool longId = IsLongFrame(*frame);
    const std::optional<int32_t> id = HexText(GetDlgItemText(IDC_CAN_ID));
    if (!id || !IdentifierInRange(static_cast<uint32_t>(*id), longId))
        return longId ? FAULT_LONG_ID : FAULT_SHORT_ID;
    const auto low = static_cast<uint16_t>(*id);
    const auto high = static_cast<uint16_t>(static_cast<uint32_t>(*id) >> 16);
    const std::optional<int32_t> period = WordText(GetDlgItemText(IDC_CAN_PERIOD));
    if (IsDlgButtonChecked(IDC_CAN_RECEPTION))
    {
        (*frame)[FRAME_ID_LOW] = low;
        (*frame)[FRAME_ID_HIGH] = static_cast<uint16_t>(((*frame)[FRAME_ID_HIGH] & HIGH_LONG) | high);
        if (!period || (*period >= 1 && *period < EMISSION_PERIOD) || *period > MAX_WORD)
            return FAULT_RECEPTION_PERIOD;
    }
    else
    {
        (*frame)[FRAME_ID_LOW] = low;
        (*frame)[FRAME_ID_HIGH] = static_cast<uint16_t>(
            ((*frame)[FRAME_ID_HIGH] & (HIGH_LONG | HIGH_EMISSION)) | high | HIGH_EMISSION);
        if (!period || *period < EMISSION_PERIOD || *period > MAX_WORD)
            return FAULT_EMISSION_PERIOD;
    }
    (*frame)[FRAME_PERIOD] = static_cast<uint16_t>(*period);
    const size_t n = SlotCount(*frame);
    if (IsEmissionFrame(*frame))
    {
        bool used[8] = {};
        for (size_t s = 0; s < n; ++s)
        {
            const uint16_t positions = SlotWordOf(*frame, s, SLOT_POSITIONS);
            for (const uint16_t byte : {LowByte(positions), HighByte(positions)})
            {
                if (byte >= 8)
                    continue;
                if (used[byte])
                    return FAULT_SAME_BYTE;
                used[byte] = true;
            }
        }
    }
    for (size_t s = 0; s < n; ++s)
        if (SlotWordOf(*frame, s, SLOT_POSITIONS) == NO_POSITION)
            return FAULT_NO_BYTE;
    return StoreCurrentSlot();
}

int CZorCalCanDialog::StoreCurrentSlot()
{
    CanFrame* frame = Current();
    if (!frame || currentSlot_ < 0 || static_cast<size_t>(currentSlot_) >= SlotCount(*frame))
        return FRAME_VALID;
    const auto s = static_cast<size_t>(currentSlot_);
    int32_t id = 0;
    const std::vector<std::string>& candidates =
        IsDlgButtonChecked(IDC_CAN_EMISSION) ? emissionCandidates_ : receptionCandidates_;
    const bool withVariable = selectedVariable_ != 0;
    if (withVariable && static_cast<size_t>(selectedVariable_) <= candidates.size() &&
        !GetVariableId(instance_, candidates[static_cast<size_t>(selectedVariable_) - 1], id))
        id = 0;
    SetSlotWord(*frame, s, SLOT_NUMBER, withVariable ? static_cast<uint16_t>(id) : 0);
    SetSlotWord(*frame, s, SLOT_KIND,
                withVariable ? static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16) : NO_KIND);
    if (IsEmissionFrame(*frame) == withVariable)
        return FRAME_VALID;
    const std::optional<int32_t> value = WordText(GetDlgItemText(IDC_CAN_VALUE));
    if (!value || *value > MAX_WORD)
        return FAULT_VALUE;
    SetSlotWord(*frame, s, SLOT_VALUE, static_cast<uint16_t>(*value));
    return FRAME_VALID;
}

void CZorCalCanDialog::ShowValidationError(int code)
{
    static constexpr uint32_t kTexts[] = {IDS_CAN_SHORT_ID,
                                          IDS_CAN_LONG_ID,
                                          IDS_CAN_RECEPTION_PERIOD_RANGE,
                                          IDS_CAN_EMISSION_PERIOD_RANGE,
                                          IDS_CAN_SAME_BYTE,
                                          IDS_CAN_NO_BYTE,
                                          IDS_CAN_VALUE_RANGE};
    ShowError(code >= 0 && code <= FAULT_VALUE ? kTexts[code] : IDS_CAN_UNKNOWN_ERROR);
}

void CZorCalCanDialog::ShowError(uint32_t textId)
{
    plat::ShowMessageBox(plat::MainWindow(), LoadTextW(textId), MessageBoxCaption(),
                         plat::MB_OK | plat::MB_ICONERROR);
}

int32_t CZorCalCanDialog::GetSelectedBusType() const
{
    if (busTypeIndex_ <= 0 || static_cast<size_t>(busTypeIndex_) >= busTypes_.size())
        return 0;
    return CheckedBusType(instance_.Profile(), busTypes_[static_cast<size_t>(busTypeIndex_)], frames_);
}

void CZorCalCanDialog::OnOK()
{
    const int code = ValidateFrame();
    if (code != FRAME_VALID)
    {
        ShowValidationError(code);
        return;
    }
    if (frames_.size() > MaxFrames())
    {
        ShowError(instance_.Profile().tooManyFramesText);
        return;
    }
    const int32_t busType = GetSelectedBusType();
    for (const CanProfile::Refusal& refusal : instance_.Profile().refusalTexts)
    {
        if (refusal.code == busType)
        {
            ShowError(refusal.textId);
            return;
        }
    }
    instance_.WriteEditedTable(
        BuildFrameTable(frames_, BusHeaderWordOf(busHeader_, BUS_MASK_TYPE), static_cast<uint16_t>(busType)));
    EndDialog(plat::IDOK);
}

bool CZorCalCanDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    const CanFrame* frame = Current();
    const uint32_t period = frame && !IsEmissionFrame(*frame) ? IDS_CAN_HELP + 6 : IDS_CAN_HELP + 5;
    const HelpRange ranges[] = {
        {IDC_CAN_BUS_TYPE, IDC_CAN_BUS_LABEL, IDS_CAN_HELP + 0},
        {IDC_CAN_FRAME_COUNT_LABEL, IDC_CAN_FRAME_COUNT_LABEL, IDS_CAN_HELP + 1},
        {IDC_CAN_FRAME_COUNT, IDC_CAN_FRAME_COUNT, IDS_CAN_HELP + 1},
        {IDC_CAN_FRAMES, IDC_CAN_FRAMES, IDS_CAN_HELP + 2},
        {IDC_CAN_ID, IDC_CAN_ID, IDS_CAN_HELP + 3},
        {IDC_CAN_ID_LABEL, IDC_CAN_ID_LABEL, IDS_CAN_HELP + 3},
        {IDC_CAN_LONG_ID, IDC_CAN_ID_GROUP, IDS_CAN_HELP + 3},
        {IDC_CAN_EMISSION, IDC_CAN_DIRECTION_GROUP, IDS_CAN_HELP + 4},
        {IDC_CAN_PERIOD, IDC_CAN_PERIOD, period},
        {IDC_CAN_PERIOD_LABEL, IDC_CAN_PERIOD_LABEL, period},
        {IDC_CAN_SLOT_COUNT_LABEL, IDC_CAN_SLOT_COUNT_LABEL, IDS_CAN_HELP + 7},
        {IDC_CAN_SLOT_COUNT, IDC_CAN_SLOT_COUNT, IDS_CAN_HELP + 7},
        {IDC_CAN_SLOTS, IDC_CAN_SLOTS, IDS_CAN_HELP + 8},
        {IDC_CAN_VARIABLE, IDC_CAN_VARIABLE_LABEL, IDS_CAN_HELP + 9},
        {IDC_CAN_VALUE, IDC_CAN_VALUE_LABEL, IDS_CAN_HELP + 10},
        {IDC_CAN_LSB, IDC_CAN_LSB, IDS_CAN_HELP + 11},
        {IDC_CAN_LSB_LABEL, IDC_CAN_LSB_LABEL, IDS_CAN_HELP + 11},
        {IDC_CAN_MSB, IDC_CAN_MSB_LABEL, IDS_CAN_HELP + 11},
    };
    return ShowHelpPopup(this, ranges, info.controlId, info.mousePos.x, info.mousePos.y);
}
