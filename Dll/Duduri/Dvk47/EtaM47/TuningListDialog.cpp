#include "TuningListDialog.h"

#include "EtaInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/ScrollRepaint.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/ListView.h"
#include "plat/Notifications.h"
#include "plat/Text.h"

namespace
{

constexpr uint32_t kListStyle =
    plat::LVS_EX_GRIDLINES | plat::LVS_EX_FULLROWSELECT | plat::LVS_EX_ONECLICKACTIVATE;
constexpr int kTypeWidth = 70;
constexpr int kNameWidth = 250;
constexpr int kCommentWidth = 2000;

constexpr int32_t KIND_VARIABLE = 0;
constexpr int32_t KIND_MAP = 2;
// The identifiers of tunable data have this high half.
constexpr uint32_t kTunableIdHigh = 0x10000;

bool NonZero(bool (*ask)(CModuleInstance&, const std::string&, int32_t&), CModuleInstance& inst,
             const std::string& name)
{
    int32_t value = 0;
    return ask(inst, name, value) && value != 0;
}

} // namespace

CZorCalLstDialog::CZorCalLstDialog(plat::Window* parent, CEtaInstance& instance, std::wstring caption)
    : plat::Dialog(etam47::IDD_TUNING_LIST, parent), instance(instance), caption(std::move(caption))
{
    Map(plat::LVN_ENDSCROLL, etam47::IDC_TUNING_LIST, &CZorCalLstDialog::OnListEndScroll);
}

bool CZorCalLstDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption);
    plat::ListView& list = List();
    list.SetExtendedStyle(kListStyle);
    list.InsertColumn(0, LoadTextW(etam47::IDS_COLUMN_TYPE), plat::LVCFMT_LEFT, kTypeWidth);
    list.InsertColumn(1, LoadTextW(etam47::IDS_COLUMN_NAME), plat::LVCFMT_LEFT, kNameWidth);
    list.InsertColumn(2, LoadTextW(etam47::IDS_COLUMN_COMMENT), plat::LVCFMT_LEFT, kCommentWidth);
    FillList();
    return true;
}

void CZorCalLstDialog::CollectTuningNames()
{
    tuningNames.clear();
    std::vector<std::string> names;
    GetNameList(instance, names);
    for (const std::string& name : names)
        if (IsTunable(name))
            tuningNames.push_back(name);
}

bool CZorCalLstDialog::IsTunable(const std::string& name)
{
    int32_t kind = -1;
    if (!GetVariableKind(instance, name, kind) || (kind != KIND_VARIABLE && kind != KIND_MAP))
        return false;
    if (!NonZero(GetVarAttr12, instance, name) || !NonZero(GetVarAttr10, instance, name) ||
        !NonZero(GetSyncFlagB, instance, name) || !NonZero(GetVarAttr28, instance, name))
        return false;
    int32_t id = 0;
    return GetVariableId(instance, name, id) && (static_cast<uint32_t>(id) & 0xFFFF0000) == kTunableIdHigh;
}

void CZorCalLstDialog::FillList()
{
    int row = 0;
    CollectTuningNames();
    AddRowsOfKind(KIND_MAP, etam47::IDS_KIND_MAP, row);
    AddRowsOfKind(KIND_VARIABLE, etam47::IDS_KIND_VARIABLE, row);
}

void CZorCalLstDialog::AddRowsOfKind(int32_t kind, uint32_t typeId, int& row)
{
    plat::ListView& list = List();
    for (const std::string& name : tuningNames)
    {
        int32_t asked = -1;
        if (!GetVariableKind(instance, name, asked) || asked != kind)
            continue;
        std::string title;
        std::string comment;
        GetVariableText(instance, name, title);
        GetValueText(instance, name, comment, false);
        const int item = list.InsertItem(row, LoadTextW(typeId));
        list.SetItemText(item, 1, plat::AnsiToWide(title));
        list.SetItemText(item, 2, plat::AnsiToWide(comment));
        ++row;
    }
}

intptr_t CZorCalLstDialog::OnListEndScroll(plat::Notification&)
{
    RepaintAfterScroll(instance, List());
    return 0;
}

plat::ListView& CZorCalLstDialog::List()
{
    return Item<plat::ListView>(etam47::IDC_TUNING_LIST);
}
