#include "InputsDialog.h"

#include "InputsKinds.h"
#include "InputsTable.h"
#include "SenInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/HostCall.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/Static.h"
#include "plat/Text.h"

#include <algorithm>
#include <utility>

using namespace vyrsen;

namespace
{

const std::vector<HelpRange> kHelp{
    {IDC_PLAIN_GROUP, IDC_PLAIN_GROUP, IDS_HELP_LISTS},
    {IDC_SPEED_GROUP, IDC_SPEED_LIST, IDS_HELP_LISTS},
    {IDC_REPLACEMENT, IDC_BLACK_OUT_SPIN, IDS_HELP_STRATEGY},
    {IDC_BLACK_OUT_VALUE, IDC_BLACK_OUT_TEXT, IDS_HELP_STRATEGY},
    {IDC_SHORT_SLIDER, IDC_BLACK_OUT_TITLE, IDS_HELP_STRATEGY},
    {IDC_SHORT_TITLE, IDC_SHORT_TITLE, IDS_HELP_STRATEGY},
    {IDC_STRATEGY_TITLE, IDC_FIXED_NOTE, IDS_HELP_STRATEGY},
    {IDC_FIXED_TITLE, IDC_FIXED_TITLE, IDS_HELP_STRATEGY},
};

} // namespace

int CandidateList::IndexOf(uint32_t id) const
{
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

void CandidateList::Add(const std::string& name, uint32_t id)
{
    names.push_back(name);
    ids.push_back(id);
    idSet.insert(id);
}

CZorCalSenDialog::CZorCalSenDialog(plat::Window* parent, CSenInstance& inst, std::wstring caption,
                                   const std::vector<uint16_t>& inputsTable)
    : plat::Dialog(IDD_INPUTS, parent), inst_(inst), caption_(std::move(caption)),
      recordBase_(static_cast<size_t>(std::max(inst.recordBase, 0))),
      count_(static_cast<size_t>(std::max(inst.measurementCount, 0))), edited_(inputsTable),
      rowStates_(count_, ROW_NOT_CONNECTED)
{
    for (size_t m = 0; m < count_; ++m)
    {
        int32_t active = 0;
        const std::string& name =
            m < inst_.measurementNames.size() ? inst_.measurementNames[m] : std::string();
        savedActive_.push_back(GetActiveFlag(inst_, name, active) && active != 0 ? 1 : 0);
        (Allowed(m) & KIND_SPEED ? speedRows_ : plainRows_).push_back(m);
    }
    for (int list : {IDC_PLAIN_LIST, IDC_SPEED_LIST})
    {
        Map(plat::NM_CLICK, list, &CZorCalSenDialog::OnClickList);
        Map(plat::NM_SETFOCUS, list, &CZorCalSenDialog::OnListFocus);
        Map(plat::LVN_ITEMCHANGED, list, &CZorCalSenDialog::OnItemChanged);
        Map(plat::NM_CUSTOMDRAW, list, &CZorCalSenDialog::OnCustomDraw);
        Map(plat::LVN_ENDSCROLL, list, &CZorCalSenDialog::OnEndScroll);
    }
    Map(plat::CBN_SELENDOK, IDC_CELL_COMBO, &CZorCalSenDialog::OnCellPicked);
    Map(plat::CBN_CLOSEUP, IDC_CELL_COMBO, &CZorCalSenDialog::OnCellClosed);
    Map(plat::CBN_SELENDOK, IDC_REPLACEMENT, &CZorCalSenDialog::OnReplacementPicked);
    Map(plat::CBN_CLOSEUP, IDC_REPLACEMENT, &CZorCalSenDialog::OnReplacementClosed);
    Map(plat::CBN_SELENDOK, IDC_ACTIVATION, &CZorCalSenDialog::OnActivationPicked);
    Map(plat::CBN_CLOSEUP, IDC_ACTIVATION, &CZorCalSenDialog::OnActivationClosed);
    Map(
        plat::NM_CUSTOMDRAW, IDC_FIXED_SLIDER,
        [this](plat::Notification&) -> intptr_t
        { return OnSliderDrawn(IDC_FIXED_SLIDER, IN_REPLACEMENT + 1, fixedLive_), 0; });
    Map(
        plat::NM_CUSTOMDRAW, IDC_BLACK_OUT_SLIDER,
        [this](plat::Notification&) -> intptr_t
        { return OnSliderDrawn(IDC_BLACK_OUT_SLIDER, IN_BLACK_OUT, limitsLive_), 0; });
    Map(
        plat::NM_CUSTOMDRAW, IDC_SHORT_SLIDER,
        [this](plat::Notification&) -> intptr_t
        { return OnSliderDrawn(IDC_SHORT_SLIDER, IN_SHORT_CIRCUIT, limitsLive_), 0; });
    Map(
        plat::UDN_DELTAPOS, IDC_FIXED_SPIN,
        [this](plat::Notification& n) -> intptr_t { return OnSpin(n, IN_REPLACEMENT + 1, fixed_), 0; });
    Map(
        plat::UDN_DELTAPOS, IDC_BLACK_OUT_SPIN,
        [this](plat::Notification& n) -> intptr_t { return OnSpin(n, IN_BLACK_OUT, blackOut_), 0; });
    Map(plat::UDN_DELTAPOS, IDC_SHORT_SPIN,
        [this](plat::Notification& n) -> intptr_t { return OnSpin(n, IN_SHORT_CIRCUIT, shortCircuit_), 0; });
}

bool CZorCalSenDialog::OnInitDialog()
{
    SetWindowText(caption_);
    blackOutColours_.Attach(Item<plat::Static>(IDC_BLACK_OUT_VALUE));
    shortCircuitColours_.Attach(Item<plat::Static>(IDC_SHORT_VALUE));
    fixedColours_.Attach(Item<plat::Static>(IDC_FIXED_VALUE));
    CollectCandidates();
    Validate();
    SetUpList(IDC_PLAIN_LIST, false);
    SetUpList(IDC_SPEED_LIST, true);
    RefillLists();
    return true;
}

void CZorCalSenDialog::OnDestroy()
{
    blackOutColours_.Detach();
    shortCircuitColours_.Detach();
    fixedColours_.Detach();
}

void CZorCalSenDialog::OnOK()
{
    if (!Validate())
    {
        ShowMachineMessage(inst_, IDS_CONFIGURATION_IN_ERROR, MB_ERROR);
        return;
    }
    EndDialog(plat::IDOK);
}

// The activity flags go back as they were when the dialog opened.
void CZorCalSenDialog::OnCancel()
{
    for (size_t m = 0; m < count_ && m < inst_.measurementNames.size(); ++m)
        SetActiveFlag(inst_, inst_.measurementNames[m], savedActive_[m]);
    EndDialog(plat::IDCANCEL);
}

bool CZorCalSenDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, kHelp, info.controlId, info.mousePos.x, info.mousePos.y);
}

uint16_t CZorCalSenDialog::Word(size_t m, size_t k) const
{
    const size_t at = recordBase_ + INPUTS_RECORD_WORDS * m + k;
    return at < edited_.size() ? edited_[at] : 0;
}

void CZorCalSenDialog::SetWord(size_t m, size_t k, uint16_t value)
{
    const size_t at = recordBase_ + INPUTS_RECORD_WORDS * m + k;
    if (at < edited_.size())
        edited_[at] = value;
}

uint32_t CZorCalSenDialog::Pair(size_t m, size_t k) const
{
    return (uint32_t{Word(m, k + 1)} << 16) | Word(m, k);
}

void CZorCalSenDialog::SetPair(size_t m, size_t k, uint32_t value)
{
    SetWord(m, k, static_cast<uint16_t>(value & 0xFFFF));
    SetWord(m, k + 1, static_cast<uint16_t>(value >> 16));
}

int32_t CZorCalSenDialog::ChannelOf(size_t m) const
{
    const auto it = std::find(inst_.channelCodes.begin(), inst_.channelCodes.end(), Word(m, IN_CHANNEL));
    return it == inst_.channelCodes.end() ? -1 : static_cast<int32_t>(it - inst_.channelCodes.begin());
}

uint32_t CZorCalSenDialog::KindOf(size_t m) const
{
    const int32_t l = ChannelOf(m);
    return l < 0 || static_cast<size_t>(l) >= inst_.channelKinds.size()
               ? 0
               : inst_.channelKinds[static_cast<size_t>(l)];
}

uint32_t CZorCalSenDialog::Flags(size_t m) const
{
    return m < inst_.measurementFlags.size() ? inst_.measurementFlags[m] : 0;
}

uint32_t CZorCalSenDialog::Allowed(size_t m) const
{
    return m < inst_.allowedChannelKinds.size() ? inst_.allowedChannelKinds[m] : 0;
}

// A group's main measure is automatic when the first measurement flagged as that main measure is
// on the automatic channel.
bool CZorCalSenDialog::MainIsAutomatic(uint32_t mainFlag) const
{
    for (size_t m = 0; m < count_; ++m)
        if (Flags(m) & mainFlag)
            return (KindOf(m) & KIND_AUTOMATIC) != 0;
    return false;
}

bool CZorCalSenDialog::Validate()
{
    std::set<uint32_t> accepted, communication, replacement;
    std::set<uint16_t> plain, speed;
    bool valid = true;
    for (size_t m = 0; m < count_; ++m)
    {
        rowStates_[m] = RowStateOf(m, accepted, plain, speed, communication, replacement);
        valid = valid && rowStates_[m] < ROW_CHANNEL_UNKNOWN;
    }
    return valid;
}

uint16_t CZorCalSenDialog::RowStateOf(size_t m, std::set<uint32_t>& accepted, std::set<uint16_t>& plain,
                                      std::set<uint16_t>& speed, std::set<uint32_t>& communication,
                                      std::set<uint32_t>& replacement) const
{
    if (ChannelOf(m) < 0)
        return ROW_CHANNEL_UNKNOWN;
    const uint32_t k = KindOf(m);
    const uint32_t flags = Flags(m);
    const uint16_t code = Word(m, IN_CHANNEL);
    const uint16_t parameters = Word(m, IN_PARAMETERS);
    if (!(k & Allowed(m)))
        return ROW_KIND_NOT_ALLOWED;
    const bool connected = (k & KIND_CONNECTED) != 0;
    const int32_t bank = m < inst_.bankReferenceIds.size() ? inst_.bankReferenceIds[m] : -1;
    if (connected && bank != -1 && !accepted.contains(static_cast<uint32_t>(bank)))
        return ROW_BANK_ORDER;
    const bool dependentA = (flags & FLAG_DEPENDENT_A) != 0, dependentB = (flags & FLAG_DEPENDENT_B) != 0;
    const bool automaticA = MainIsAutomatic(FLAG_MAIN_A), automaticB = MainIsAutomatic(FLAG_MAIN_B);
    if (connected && ((dependentA && !automaticA) || (dependentB && !automaticB)))
        return ROW_MAIN_NOT_AUTOMATIC;
    if ((k & KIND_NOT_CONNECTED) && ((dependentA && automaticA) || (dependentB && automaticB)))
        return ROW_MAIN_AUTOMATIC;
    const uint32_t variable = Pair(m, IN_VARIABLE);
    if (k & KIND_CALCULATION)
    {
        if (Word(m, IN_VARIABLE) == 0 || !calculation_.Holds(variable))
            return ROW_CALCULATION;
    }
    else if (k & KIND_NETWORK)
    {
        if (Word(m, IN_VARIABLE) == 0 || !communication_.Holds(variable))
            return ROW_COMMUNICATION;
        if (!communication.insert(variable).second)
            return ROW_COMMUNICATION_USED;
    }
    else if (k & KIND_SPEED)
    {
        if (!speed.insert(code).second)
            return ROW_SPEED_CHANNEL_USED;
        const uint32_t sensor = parameters & PARAM_SENSOR_TYPE;
        if ((sensor != 0x40 && sensor != 0x80) || !(k & sensor))
            return ROW_SENSOR_TYPE;
        const int32_t teeth = parameters >> 8;
        if (teeth < 1 || teeth > inst_.maxTeeth)
            return ROW_TEETH;
    }
    else if (!(k & (KIND_AUTOMATIC | KIND_NOT_CONNECTED)) && !plain.insert(code).second)
        return ROW_CHANNEL_USED;
    const uint16_t sound = code == CODE_NOT_CONNECTED ? ROW_NOT_CONNECTED : ROW_SOUND;
    if (k & KIND_NOT_CONNECTED)
        return sound;
    if (m < inst_.measurementIds.size())
        accepted.insert(static_cast<uint32_t>(inst_.measurementIds[m]));
    const bool strategy = (flags & FLAG_STRATEGY_KIND) != 0;
    if (strategy && (parameters & PARAM_REPLACEMENT) && Word(m, IN_REPLACEMENT) != 0)
    {
        const uint32_t by = Pair(m, IN_REPLACEMENT);
        if (!replacement_.Holds(by))
            return ROW_REPLACEMENT;
        if (!replacement.insert(by).second)
            return ROW_REPLACEMENT_USED;
        if ((parameters & PARAM_ACTIVATION) && Word(m, IN_ACTIVATION) != 0 &&
            !activation_.Holds(Pair(m, IN_ACTIVATION)))
            return ROW_ACTIVATION;
    }
    if (!strategy && (parameters & PARAM_REPLACEMENT))
        return ROW_REPLACEMENT_NOT_ALLOWED;
    if ((k & KIND_PHYSICAL) && (flags & FLAG_SPEED_INVERSION) && Word(m, IN_VARIABLE) != 0 &&
        !inversion_.Holds(variable))
        return ROW_INVERSION;
    return sound;
}
