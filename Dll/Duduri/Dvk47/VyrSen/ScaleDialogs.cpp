#include "ScaleDialogs.h"

#include "InputsTable.h"
#include "SenInstance.h"
#include "StringIds.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/Text.h"

#include <utility>

using namespace vyrsen;

namespace
{

// A table word, 0 past the end (an absent variable then reads as identifier 0, which names none).
uint16_t WordAt(const std::vector<uint16_t>& table, size_t k)
{
    return k < table.size() ? table[k] : 0;
}

int32_t PairAt(const std::vector<uint16_t>& table, size_t k)
{
    return static_cast<int32_t>((uint32_t{WordAt(table, k + 1)} << 16) | WordAt(table, k));
}

// Stores id at words k and k + 1, low half first; none is 0, 0xFFFF. A none already stored (low
// word 0) stays as it is, so that OK without a choice leaves the table unchanged.
void StorePair(std::vector<uint16_t>& table, size_t k, int32_t id)
{
    if (k + 1 >= table.size() || (id == -1 && table[k] == 0))
        return;
    StorePairInput(table, k, id);
}

std::wstring TextOf(CSenInstance& inst, const std::string& name)
{
    std::string text;
    return GetVariableText(inst, name, text) ? plat::AnsiToWide(text) : LoadTextW(IDS_NO_DATA);
}

// The descriptive text of the map's horizontal scale variable.
std::wstring HorizontalText(CSenInstance& inst, const std::string& map)
{
    int32_t id = -1;
    std::string name;
    if (map.empty() || !GetMapAxis2Var(inst, map, id) || !GetVariableNameById(inst, id, name))
        return LoadTextW(IDS_NO_DATA);
    return TextOf(inst, name);
}

const std::string& NameAt(const std::vector<std::string>& names, int32_t k)
{
    static const std::string none;
    return k >= 0 && static_cast<size_t>(k) < names.size() ? names[static_cast<size_t>(k)] : none;
}

constexpr size_t AVERAGE_SCALE_WORD = 3;
const std::vector<uint16_t> kDefaultAverageConfig{10, 1, 2, 0, 0xFFFF};

bool AverageConfigValid(const CSenInstance& inst, int32_t a)
{
    const auto k = static_cast<size_t>(a);
    return a >= 0 && k < inst.averageConfigResults.size() && inst.averageConfigResults[k] == CHECK_OK &&
           k < inst.averageConfigs.size() && inst.averageConfigs[k].size() >= kDefaultAverageConfig.size();
}

} // namespace

CScaleChoiceDialog::CScaleChoiceDialog(plat::Window* parent, CSenInstance& inst, std::wstring caption,
                                       int32_t currentId, const std::string& map)
    : plat::Dialog(IDD_SCALE, parent), inst_(inst), caption_(std::move(caption)), currentId_(currentId)
{
    if (currentId_ == -1 || !GetVariableNameById(inst_, currentId_, currentName_))
    {
        currentName_.clear();
        currentId_ = -1;
    }
    horizontalText_ = HorizontalText(inst_, map);
    Map(plat::CBN_SELENDOK, IDC_SCALE_VERTICAL, &CScaleChoiceDialog::OnSelEndOk);
    Map(plat::CBN_CLOSEUP, IDC_SCALE_VERTICAL, &CScaleChoiceDialog::OnCloseUp);
}

bool CScaleChoiceDialog::OnInitDialog()
{
    SetWindowText(caption_);
    CollectCandidates();
    FillVertical();
    plat::ComboBox& horizontal = Item<plat::ComboBox>(IDC_SCALE_HORIZONTAL);
    horizontal.ResetContent();
    horizontal.SetCurSel(horizontal.AddString(horizontalText_));
    return true;
}

// The scalar variables of the selection list, without the pilot and system ones unless the user
// has every right.
void CScaleChoiceDialog::CollectCandidates()
{
    candidates_.clear();
    std::vector<std::string> names;
    GetNameList(inst_, names);
    const uint32_t restricted = inst_.userLists[LST_PID] | inst_.userLists[LST_PIL] |
                                inst_.userLists[LST_SYC] | inst_.userLists[LST_SXC];
    for (const std::string& name : names)
    {
        int32_t kind = -1, attr12 = 0, attr10 = 0, mask = 0;
        if (!GetVariableKind(inst_, name, kind) || kind != 0)
            continue;
        if (!GetVarAttr12(inst_, name, attr12) || attr12 == 0 || !GetVarAttr10(inst_, name, attr10) ||
            attr10 == 0)
            continue;
        if (!GetCategoryMask(inst_, name, mask))
            continue;
        const auto categories = static_cast<uint32_t>(mask);
        if ((categories & inst_.userLists[LST_SEL]) != 0 &&
            (inst_.fullRights || (categories & restricted) == 0))
            candidates_.push_back(name);
    }
}

// A variable the user may not change: without every right, a pilot or system variable stays.
bool CScaleChoiceDialog::IsLocked()
{
    if (inst_.fullRights || currentId_ == -1)
        return false;
    int32_t attr12 = 0, mask = 0;
    if (!GetVarAttr12(inst_, currentName_, attr12) || attr12 == 0)
        return false;
    const uint32_t restricted = inst_.userLists[LST_SYC] | inst_.userLists[LST_PID] |
                                inst_.userLists[LST_SXC] | inst_.userLists[LST_PIL];
    return !GetCategoryMask(inst_, currentName_, mask) || (static_cast<uint32_t>(mask) & restricted) != 0;
}

void CScaleChoiceDialog::FillVertical()
{
    plat::ComboBox& combo = Item<plat::ComboBox>(IDC_SCALE_VERTICAL);
    combo.ResetContent();
    locked_ = IsLocked();
    if (locked_)
    {
        combo.AddString(TextOf(inst_, currentName_));
        selection_ = 0;
    }
    else
    {
        combo.AddString(LoadTextW(IDS_NO_DATA));
        selection_ = 0;
        for (size_t k = 0; k < candidates_.size(); ++k)
        {
            combo.AddString(TextOf(inst_, candidates_[k]));
            if (candidates_[k] == currentName_)
                selection_ = static_cast<int>(k + 1);
        }
    }
    combo.SetCurSel(selection_);
}

void CScaleChoiceDialog::OnSelEndOk()
{
    const int picked = Item<plat::ComboBox>(IDC_SCALE_VERTICAL).GetCurSel();
    if (picked < 0)
        return;
    selection_ = picked;
    if (locked_)
        return;
    if (picked == 0 || static_cast<size_t>(picked) > candidates_.size())
    {
        currentName_.clear();
        currentId_ = -1;
        return;
    }
    currentName_ = candidates_[static_cast<size_t>(picked - 1)];
    int32_t id = -1;
    if (!HasVariable(inst_, currentName_) || !GetVariableId(inst_, currentName_, id))
        id = -1;
    currentId_ = id;
}

void CScaleChoiceDialog::OnCloseUp()
{
    Item<plat::ComboBox>(IDC_SCALE_VERTICAL).SetCurSel(selection_);
}

CZorCalInvDialog::CZorCalInvDialog(plat::Window* parent, CSenInstance& inst, std::wstring caption,
                                   const std::vector<uint16_t>& inputsTable, int32_t measurement)
    : CScaleChoiceDialog(parent, inst, std::move(caption),
                         PairAt(inputsTable, InputsRecordBase(static_cast<size_t>(inst.measurementCount),
                                                              static_cast<size_t>(measurement)) +
                                                 IN_VARIABLE),
                         NameAt(inst.conversionMapNames, measurement)),
      recordBase_(
          InputsRecordBase(static_cast<size_t>(inst.measurementCount), static_cast<size_t>(measurement))),
      edited_(inputsTable)
{
}

size_t CZorCalInvDialog::VariableWord() const
{
    return recordBase_ + IN_VARIABLE;
}

void CZorCalInvDialog::OnOK()
{
    StorePair(edited_, VariableWord(), CurrentId());
    EndDialog(plat::IDOK);
}

CZorCalModDialog::CZorCalModDialog(plat::Window* parent, CSenInstance& inst, std::wstring caption,
                                   int32_t averageMap)
    : CScaleChoiceDialog(
          parent, inst, std::move(caption),
          AverageConfigValid(inst, averageMap)
              ? PairAt(inst.averageConfigs[static_cast<size_t>(averageMap)], AVERAGE_SCALE_WORD)
              : -1,
          NameAt(inst.averageMapNames, averageMap)),
      edited_(AverageConfigValid(inst, averageMap) ? inst.averageConfigs[static_cast<size_t>(averageMap)]
                                                   : kDefaultAverageConfig),
      valid_(AverageConfigValid(inst, averageMap))
{
}

bool CZorCalModDialog::OnInitDialog()
{
    const bool result = CScaleChoiceDialog::OnInitDialog();
    if (plat::Window* cancel = GetDlgItem(plat::IDCANCEL); cancel && !valid_)
        cancel->EnableWindow(false);
    return result;
}

void CZorCalModDialog::OnOK()
{
    StorePair(edited_, AVERAGE_SCALE_WORD, CurrentId());
    EndDialog(plat::IDOK);
}
