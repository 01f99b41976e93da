#include "RswDialog.h"

#include "RswControls.h"
#include "RswInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Colors.h"
#include "plat/Format.h"
#include "plat/Notifications.h"
#include "plat/Static.h"
#include "plat/Text.h"
#include "plat/Trackbar.h"

#include <algorithm>

namespace
{

constexpr HelpRange kHelp[] = {{IDC_ON_GROUP, IDC_ON_LABEL, IDS_HELP_ON},
                               {IDC_OFF_GROUP, IDC_OFF_LABEL, IDS_HELP_OFF}};

// A table of unknown format is set again from the levels that the range then
// brings in: ON at the maximum, OFF at the minimum.
const std::vector<uint16_t> kUnknownTable{SWITCH_TABLE_BYTES, 0xFFFF, 0};

// A level the check did not confirm is brought into the range.
int32_t IntoRange(int32_t level, const LevelRange& range)
{
    if (level > std::max(range.maximum, range.minimum))
        return range.maximum;
    if (level < range.minimum)
        return range.minimum;
    return level;
}

} // namespace

CZorCalRswDialog::CZorCalRswDialog(plat::Window* parent, CRswInstance& instance, std::wstring caption,
                                   const std::vector<uint16_t>& table, const LevelRange& range)
    : plat::Dialog(IDD_SWITCH, parent), instance_(instance), caption_(std::move(caption)), copy_(table),
      range_(range)
{
    const bool known =
        instance_.checkResult != CHECK_FORMAT_UNKNOWN && CheckTableLength(copy_, SWITCH_TABLE_BYTES);
    if (!known)
        copy_ = kUnknownTable;
    on_ = {LevelValue(copy_[ON_LEVEL], range_), IDC_ON_TRACKBAR, IDC_ON_SPIN, IDC_ON_VALUE, &onColours_};
    off_ = {LevelValue(copy_[OFF_LEVEL], range_), IDC_OFF_TRACKBAR, IDC_OFF_SPIN, IDC_OFF_VALUE,
            &offColours_};
    if (instance_.checkResult <= CHECK_ERRORS)
    {
        on_.value = IntoRange(on_.value, range_);
        off_.value = IntoRange(off_.value, range_);
    }
    MapLevel(on_);
    MapLevel(off_);
}

void CZorCalRswDialog::MapLevel(Level& level)
{
    Map(plat::NM_CUSTOMDRAW, level.trackbar,
        [this, &level](plat::Notification&) -> intptr_t
        {
            level.value = Item<plat::Trackbar>(level.trackbar).GetPos();
            ShowLevel(level);
            return 0;
        });
    Map(plat::UDN_DELTAPOS, level.spin,
        [this, &level](plat::Notification& n) -> intptr_t
        {
            Step(level, n.delta);
            return 0;
        });
}

bool CZorCalRswDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    SetDlgItemText(IDC_NOTE, LoadTextW(IDS_NOTE));
    std::string title;
    GetVariableText(instance_, instance_.measuredName, title);
    SetDlgItemText(IDC_ON_GROUP, plat::InsertText(LoadTextW(IDS_ON_GROUP), plat::AnsiToWide(title)));
    SetDlgItemText(IDC_OFF_GROUP, plat::InsertText(LoadTextW(IDS_OFF_GROUP), plat::AnsiToWide(title)));
    for (Level* level : {&on_, &off_})
    {
        Attach(*level);
        auto& trackbar = Item<plat::Trackbar>(level->trackbar);
        trackbar.SetRange(range_.minimum, range_.maximum);
        trackbar.SetPos(level->value);
        ShowLevel(*level);
    }
    return true;
}

void CZorCalRswDialog::Attach(Level& level)
{
    auto& text = Item<plat::Static>(level.text);
    level.colours->Attach(text);
    level.colours->enabledBackground = plat::GetSysColor(plat::COLOR_WINDOW);
    text.Invalidate();
}

void CZorCalRswDialog::ShowOnLevel()
{
    ShowLevel(on_);
}

void CZorCalRswDialog::ShowOffLevel()
{
    ShowLevel(off_);
}

// The value as the host formats the variable's raw 16-bit word.
void CZorCalRswDialog::ShowLevel(const Level& level)
{
    std::wstring text;
    FormatValue(instance_, instance_.measuredName, 0, 0, static_cast<uint16_t>(level.value), text);
    SetDlgItemText(level.text, text);
}

// The spin's up arrow (a negative change) raises the level, its down arrow
// lowers it.
void CZorCalRswDialog::Step(Level& level, int delta)
{
    if (delta < 0 && level.value < range_.maximum)
        ++level.value;
    else if (delta > 0 && level.value > range_.minimum)
        --level.value;
    else
        return;
    ShowLevel(level);
    Item<plat::Trackbar>(level.trackbar).SetPos(level.value, true);
}

void CZorCalRswDialog::OnOK()
{
    copy_[ON_LEVEL] = static_cast<uint16_t>(on_.value);
    copy_[OFF_LEVEL] = static_cast<uint16_t>(off_.value);
    instance_.WriteEditedTable(copy_);
    plat::Dialog::OnOK();
}

void CZorCalRswDialog::PostNcDestroy()
{
    onColours_.Detach();
    offColours_.Detach();
    plat::Dialog::PostNcDestroy();
}

bool CZorCalRswDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, kHelp, info.controlId, info.mousePos.x, info.mousePos.y);
}
