#include "Framework/Can/CanEditorDialog.h"

#include "Framework/Can/CanInstance.h"
#include "Framework/Can/CanTables.h"
#include "Framework/Can/CanTexts.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Button.h"
#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/Format.h"
#include "plat/MainWindow.h"
#include "plat/MessageBox.h"
#include "plat/Notifications.h"
#include "plat/TabControl.h"

#include "Framework/Protocol/MessageCaption.h"

#include <algorithm>

namespace
{

// The controls of a shown frame, and those of its slots.
constexpr int kFrameControls[] = {IDC_CAN_ID_GROUP,         IDC_CAN_ID,
                                  IDC_CAN_ID_LABEL,         IDC_CAN_LONG_ID,
                                  IDC_CAN_DIRECTION_GROUP,  IDC_CAN_EMISSION,
                                  IDC_CAN_RECEPTION,        IDC_CAN_PERIOD,
                                  IDC_CAN_PERIOD_LABEL,     IDC_CAN_VARIABLES_GROUP,
                                  IDC_CAN_SLOT_COUNT_LABEL, IDC_CAN_SLOT_COUNT};
constexpr int kSlotControls[] = {IDC_CAN_SLOTS, IDC_CAN_VARIABLE_LABEL, IDC_CAN_VARIABLE, IDC_CAN_LSB_LABEL,
                                 IDC_CAN_LSB,   IDC_CAN_MSB_LABEL,      IDC_CAN_MSB};
// A variable kind of the host: 0 for a scalar.
constexpr int32_t KIND_SCALAR = 0;

} // namespace

void CZorCalCanDialog::ShowItem(int id, bool shown)
{
    if (plat::Window* control = GetDlgItem(id))
        control->ShowWindow(shown);
}

CZorCalCanDialog::CZorCalCanDialog(plat::Window* parent, CCanInstance& instance, std::wstring caption,
                                   const std::vector<uint16_t>& busHeader, const std::vector<uint16_t>& table)
    : plat::Dialog(instance.Profile().editorTemplate, parent), instance_(instance),
      caption_(std::move(caption)), busHeader_(busHeader)
{
    Map(plat::CBN_CLOSEUP, IDC_CAN_BUS_TYPE,
        [this](plat::Notification&) -> intptr_t
        {
            Reselect(IDC_CAN_BUS_TYPE, busTypeIndex_);
            return 0;
        });
    Map(plat::CBN_CLOSEUP, IDC_CAN_FRAME_COUNT,
        [this](plat::Notification&) -> intptr_t
        {
            Reselect(IDC_CAN_FRAME_COUNT, static_cast<int>(frames_.size()));
            return 0;
        });
    Map(plat::CBN_CLOSEUP, IDC_CAN_SLOT_COUNT,
        [this](plat::Notification&) -> intptr_t
        {
            const CanFrame* frame = Current();
            Reselect(IDC_CAN_SLOT_COUNT, frame ? static_cast<int>(SlotCount(*frame)) : 0);
            return 0;
        });
    Map(plat::CBN_CLOSEUP, IDC_CAN_VARIABLE,
        [this](plat::Notification&) -> intptr_t
        {
            Reselect(IDC_CAN_VARIABLE, selectedVariable_);
            return 0;
        });
    for (const int id : {IDC_CAN_LSB, IDC_CAN_MSB})
        Map(plat::CBN_CLOSEUP, id,
            [this, id](plat::Notification&) -> intptr_t
            {
                const CanFrame* frame = Current();
                const uint16_t positions =
                    frame && currentSlot_ >= 0
                        ? SlotWordOf(*frame, static_cast<size_t>(currentSlot_), SLOT_POSITIONS)
                        : NO_POSITION;
                const uint16_t byte = id == IDC_CAN_LSB ? LowByte(positions) : HighByte(positions);
                Reselect(id, byte == NO_BYTE ? 0 : byte + 1);
                return 0;
            });
    Map(plat::CBN_SELENDOK, IDC_CAN_BUS_TYPE, &CZorCalCanDialog::OnBusTypeChosen);
    Map(plat::CBN_SELENDOK, IDC_CAN_FRAME_COUNT, &CZorCalCanDialog::OnFrameCountChosen);
    Map(plat::CBN_SELENDOK, IDC_CAN_SLOT_COUNT, &CZorCalCanDialog::OnSlotCountChosen);
    Map(plat::CBN_SELENDOK, IDC_CAN_VARIABLE, &CZorCalCanDialog::OnVariableChosen);
    for (const int id : {IDC_CAN_LSB, IDC_CAN_MSB})
        Map(plat::CBN_SELENDOK, id,
            [this, id](plat::Notification&) -> intptr_t
            {
                OnPositionChosen(id == IDC_CAN_MSB);
                return 0;
            });
    Map(plat::TCN_SELCHANGE, IDC_CAN_FRAMES, &CZorCalCanDialog::OnFrameTabChanged);
    Map(plat::TCN_SELCHANGE, IDC_CAN_SLOTS, &CZorCalCanDialog::OnSlotTabChanged);
    Map(plat::BN_CLICKED, IDC_CAN_EMISSION, &CZorCalCanDialog::OnEmission);
    Map(plat::BN_CLICKED, IDC_CAN_RECEPTION, &CZorCalCanDialog::OnReception);
    Map(plat::BN_CLICKED, IDC_CAN_LONG_ID, &CZorCalCanDialog::OnLongId);
    Map(plat::NM_RCLICK, IDC_CAN_FRAMES, &CZorCalCanDialog::OnFrameMenu);
    Map(plat::NM_RCLICK, IDC_CAN_SLOTS, &CZorCalCanDialog::OnSlotMenu);

    // A table of unknown format is set up again from nothing.
    formatUnknown_ = instance.checkResult == CHECK_FORMAT_UNKNOWN;
    const FrameTableLayout layout = LayoutOf(table);
    if (formatUnknown_ || !layout.complete)
        return;
    busType_ = layout.busType;
    frames_ = CutFrames(table, layout.firstFrame);
    for (CanFrame& frame : frames_)
        for (size_t s = 0; s < SlotCount(frame); ++s)
            CopySlot(frame, s, IsEmissionFrame(frame));
}

// A slot keeps its variable only while the variable may travel in it; else it holds nothing.
void CZorCalCanDialog::CopySlot(CanFrame& frame, size_t s, bool emission)
{
    const uint16_t number = SlotWordOf(frame, s, SLOT_NUMBER);
    const uint16_t kind = SlotWordOf(frame, s, SLOT_KIND);
    const uint32_t id = static_cast<uint32_t>(kind) << 16 | number;
    uint16_t value = 0;
    if (emission && instance_.IsEmissionKind(kind))
    {
        if (KeepsEmissionVariable(id))
            return;
        configurationModified_ = true;
    }
    else if (emission)
    {
        value = SlotWordOf(frame, s, SLOT_VALUE);
    }
    else if (kind != NO_KIND)
    {
        std::string name;
        if (GetVariableNameById(instance_, static_cast<int32_t>(id), name) &&
            instance_.FindReceptionName(name) >= 0)
            return;
        configurationModified_ = true;
    }
    SetSlotWord(frame, s, SLOT_NUMBER, 0);
    SetSlotWord(frame, s, SLOT_KIND, NO_KIND);
    SetSlotWord(frame, s, SLOT_VALUE, value);
}

bool CZorCalCanDialog::KeepsEmissionVariable(uint32_t id)
{
    std::string name;
    int32_t mask = 0;
    return GetVariableNameById(instance_, static_cast<int32_t>(id), name) &&
           GetCategoryMask(instance_, name, mask) && instance_.IsEmissionClass(mask);
}

bool CZorCalCanDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    SetDlgItemText(IDC_CAN_NOTE, LoadTextW(IDS_CAN_EDITOR_NOTE));
    SetDlgItemText(IDC_CAN_FRAME_COUNT_LABEL,
                   LoadTextW(IDS_CAN_FRAME_COUNT) +
                       plat::FormatW(L" %u )", static_cast<uint32_t>(MaxFrames())));
    currentFrame_ = frames_.empty() ? -1 : 0;
    currentSlot_ = !frames_.empty() && SlotCount(frames_[0]) > 0 ? 0 : -1;
    frameCountEntries_ = -1;
    CollectCandidates();
    FillBusTypeCombo();
    FillFrameCount();
    plat::ComboBox& slots = Item<plat::ComboBox>(IDC_CAN_SLOT_COUNT);
    slots.ResetContent();
    for (uint32_t n = 0; n <= MAX_SLOTS; ++n)
        slots.AddString(plat::FormatW(L"%.2u", n));
    FillPositionCombo(IDC_CAN_LSB);
    FillPositionCombo(IDC_CAN_MSB);
    RebuildFrameTabs();
    ShowCurrentFrame();
    uint32_t warning = 0;
    if (formatUnknown_)
        warning = IDS_CAN_CANCELLED;
    else if (configurationModified_)
        warning = IDS_CAN_MODIFIED;
    if (warning)
        plat::ShowMessageBox(plat::MainWindow(), caption_ + L"\n" + LoadTextW(warning), MessageBoxCaption(),
                             plat::MB_OK | plat::MB_ICONWARNING);
    return true;
}

void CZorCalCanDialog::CollectCandidates()
{
    emissionCandidates_.clear();
    receptionCandidates_.clear();
    std::vector<std::string> names;
    GetNameList(instance_, names);
    for (const std::string& name : names)
        if (PassesTests(name, true))
            emissionCandidates_.push_back(name);
    for (const std::string& name : instance_.receptionNames)
        if (PassesTests(name, false))
            receptionCandidates_.push_back(name);
}

// A scalar with both attributes, of the user lists an emission (or a reception) may carry.
bool CZorCalCanDialog::PassesTests(const std::string& name, bool emission)
{
    int32_t kind = -1;
    int32_t attr12 = 0;
    int32_t attr10 = 0;
    int32_t mask = 0;
    if (!GetVariableKind(instance_, name, kind) || kind != KIND_SCALAR ||
        !GetVarAttr12(instance_, name, attr12) || attr12 == 0 || !GetVarAttr10(instance_, name, attr10) ||
        attr10 == 0 || !GetCategoryMask(instance_, name, mask))
        return false;
    return emission ? instance_.IsEmissionClass(mask) : instance_.IsSelectableClass(mask);
}

void CZorCalCanDialog::FillBusTypeCombo()
{
    plat::ComboBox& combo = Item<plat::ComboBox>(IDC_CAN_BUS_TYPE);
    combo.ResetContent();
    busTypes_ = {0};
    combo.AddString(LoadTextW(IDS_CAN_NOT_ACTIVATED));
    const uint16_t capability = BusHeaderWordOf(busHeader_, BUS_CAPABILITY);
    for (const CanBusType& type : instance_.Profile().busTypes)
    {
        if ((type.value & capability) == 0)
            continue;
        busTypes_.push_back(type.value);
        combo.AddString(LoadTextW(type.textId));
    }
    const auto found = std::find(busTypes_.begin(), busTypes_.end(), busType_);
    busTypeIndex_ = found == busTypes_.end() ? 0 : static_cast<int>(found - busTypes_.begin());
    combo.SetCurSel(busTypeIndex_);
}

void CZorCalCanDialog::FillFrameCount()
{
    plat::ComboBox& combo = Item<plat::ComboBox>(IDC_CAN_FRAME_COUNT);
    const int bound = static_cast<int>(std::max(MaxFrames(), frames_.size()));
    if (bound != frameCountEntries_)
    {
        combo.ResetContent();
        for (int n = 0; n <= bound; ++n)
            combo.AddString(plat::FormatW(L"%.2u", static_cast<uint32_t>(n)));
        frameCountEntries_ = bound;
    }
    combo.SetCurSel(static_cast<int>(frames_.size()));
    const bool shown = busTypeIndex_ != 0;
    combo.ShowWindow(shown);
    ShowItem(IDC_CAN_FRAME_COUNT_LABEL, shown);
}

void CZorCalCanDialog::FillPositionCombo(int id)
{
    plat::ComboBox& combo = Item<plat::ComboBox>(id);
    combo.ResetContent();
    combo.AddString(LoadTextW(IDS_CAN_NOT_USED));
    for (uint32_t byte = 1; byte <= 8; ++byte)
        combo.AddString(plat::FormatW(L"%.2u", byte));
}

void CZorCalCanDialog::RebuildFrameTabs()
{
    plat::TabControl& tabs = Item<plat::TabControl>(IDC_CAN_FRAMES);
    tabs.DeleteAllItems();
    for (size_t f = 0; f < frames_.size(); ++f)
        tabs.InsertItem(static_cast<int>(f),
                        LoadTextW(IDS_CAN_FRAME) + plat::FormatW(L" %.2u", static_cast<uint32_t>(f + 1)));
    FillFrameCount();
}

void CZorCalCanDialog::RebuildSlotTabs()
{
    plat::TabControl& tabs = Item<plat::TabControl>(IDC_CAN_SLOTS);
    tabs.DeleteAllItems();
    const CanFrame* frame = Current();
    const size_t n = frame ? SlotCount(*frame) : 0;
    for (size_t s = 0; s < n; ++s)
        tabs.InsertItem(static_cast<int>(s),
                        LoadTextW(IDS_CAN_VARIABLE) + plat::FormatW(L" %.2u", static_cast<uint32_t>(s + 1)));
    Item<plat::ComboBox>(IDC_CAN_SLOT_COUNT).SetCurSel(static_cast<int>(n));
}

void CZorCalCanDialog::ShowCurrentFrame()
{
    const CanFrame* frame = Current();
    if (!frame)
    {
        ShowFrameControls(false, false);
        return;
    }
    Item<plat::TabControl>(IDC_CAN_FRAMES).SetCurSel(currentFrame_);
    const bool emission = IsEmissionFrame(*frame);
    ShowIdentifier(FrameId(*frame) & 0x1FFFFFFF, IsLongFrame(*frame));
    SetDlgItemText(IDC_CAN_PERIOD, plat::FormatW(L"%u", static_cast<uint32_t>((*frame)[FRAME_PERIOD])));
    CheckRadioButton(IDC_CAN_EMISSION, IDC_CAN_RECEPTION, emission ? IDC_CAN_EMISSION : IDC_CAN_RECEPTION);
    SetDlgItemText(IDC_CAN_PERIOD_LABEL,
                   LoadTextW(emission ? IDS_CAN_EMISSION_PERIOD : IDS_CAN_RECEPTION_PERIOD));
    SetDlgItemText(IDC_CAN_VALUE_LABEL,
                   LoadTextW(emission ? IDS_CAN_CONSTANT_VALUE : IDS_CAN_RECEPTION_VALUE));
    const size_t n = SlotCount(*frame);
    RebuildSlotTabs();
    currentSlot_ = n > 0 ? 0 : -1;
    ShowFrameControls(true, n > 0);
    ShowCurrentSlot();
}

void CZorCalCanDialog::ShowIdentifier(uint32_t value, bool longId)
{
    SetDlgItemText(IDC_CAN_ID, plat::FormatW(longId ? L"%.8X" : L"%.3X", value));
    CheckDlgButton(IDC_CAN_LONG_ID, longId ? 1 : 0);
}

void CZorCalCanDialog::ShowFrameControls(bool frame, bool slots)
{
    for (const int id : kFrameControls)
        ShowItem(id, frame);
    for (const int id : kSlotControls)
        ShowItem(id, frame && slots);
    if (!frame || !slots)
        ShowValue(false);
}

void CZorCalCanDialog::ShowValue(bool shown)
{
    ShowItem(IDC_CAN_VALUE, shown);
    ShowItem(IDC_CAN_VALUE_LABEL, shown);
}

void CZorCalCanDialog::ShowCurrentSlot()
{
    const CanFrame* frame = Current();
    if (!frame || currentSlot_ < 0 || static_cast<size_t>(currentSlot_) >= SlotCount(*frame))
        return;
    const auto s = static_cast<size_t>(currentSlot_);
    Item<plat::TabControl>(IDC_CAN_SLOTS).SetCurSel(currentSlot_);
    const bool emission = IsEmissionFrame(*frame);
    plat::ComboBox& combo = Item<plat::ComboBox>(IDC_CAN_VARIABLE);
    combo.ResetContent();
    const std::wstring none = LoadTextW(emission ? IDS_CAN_FIXED_VALUE : IDS_CAN_NO_DATA);
    combo.AddString(none);
    for (const std::string& name : Candidates())
    {
        std::wstring title;
        combo.AddString(GetVariableTextEx(instance_, name, title) ? title : none);
    }
    selectedVariable_ = VariableEntryOf(*frame, s);
    combo.SetCurSel(selectedVariable_);
    SetDlgItemText(IDC_CAN_VALUE,
                   plat::FormatW(L"%u", static_cast<uint32_t>(SlotWordOf(*frame, s, SLOT_VALUE))));
    ShowValue(emission == (selectedVariable_ == 0));
    const uint16_t positions = SlotWordOf(*frame, s, SLOT_POSITIONS);
    for (const auto& [id, byte] :
         {std::pair{IDC_CAN_LSB, LowByte(positions)}, std::pair{IDC_CAN_MSB, HighByte(positions)}})
        Item<plat::ComboBox>(id).SetCurSel(byte == NO_BYTE ? 0 : std::min<int>(byte + 1, 8));
}

// The entry of the slot's variable among the candidates; 0 (the constant or no data) for none.
int CZorCalCanDialog::VariableEntryOf(const CanFrame& frame, size_t s)
{
    const uint16_t kind = SlotWordOf(frame, s, SLOT_KIND);
    if (kind == NO_KIND)
        return 0;
    const uint32_t id = static_cast<uint32_t>(kind) << 16 | SlotWordOf(frame, s, SLOT_NUMBER);
    std::string name;
    if (!GetVariableNameById(instance_, static_cast<int32_t>(id), name))
        return 0;
    const std::vector<std::string>& candidates = Candidates();
    const auto found = std::find(candidates.begin(), candidates.end(), name);
    return found == candidates.end() ? 0 : static_cast<int>(found - candidates.begin()) + 1;
}

CanFrame* CZorCalCanDialog::Current()
{
    if (currentFrame_ < 0 || static_cast<size_t>(currentFrame_) >= frames_.size())
        return nullptr;
    return &frames_[static_cast<size_t>(currentFrame_)];
}

const std::vector<std::string>& CZorCalCanDialog::Candidates() const
{
    const bool emission = currentFrame_ >= 0 && static_cast<size_t>(currentFrame_) < frames_.size() &&
                          IsEmissionFrame(frames_[static_cast<size_t>(currentFrame_)]);
    return emission ? emissionCandidates_ : receptionCandidates_;
}

size_t CZorCalCanDialog::MaxFrames() const
{
    return BusHeaderWordOf(busHeader_, BUS_MAX_FRAMES);
}
