#include "IgnitionPage.h"

#include "EmgControls.h"
#include "EmgEditor.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Tables/EngineTables.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Format.h"
#include "plat/Notifications.h"
#include "plat/ParseInt.h"

namespace
{

constexpr int kRadios[3] = {IDC_DISTRIBUTED, IDC_TWIN_SPARK, IDC_STATIC};
constexpr uint16_t kIgnitionWords[3] = {IGNITION_DISTRIBUTED, IGNITION_TWIN_SPARK, IGNITION_STATIC};

} // namespace

CZorCalAll::CZorCalAll(CZorCalEmgDialog& editor) : CEditorPage(IDD_IGNITION_PAGE, editor)
{
    for (int k = 0; k < 3; ++k)
        Map(
            plat::BN_CLICKED, kRadios[k],
            [this, k](plat::Notification&) { return choice_ = k, intptr_t{0}; });
}

void CZorCalAll::Refresh()
{
    const vyremg::Capabilities caps = Tables().Caps();
    const EngineTable engine(Tables().Engine());
    const int n = engine.Cylinders();
    SetDlgItemText(IDC_DELAY_LABEL, LoadTextW(IDS_DELAY_LABEL) + L" ( 0 - " +
                                        plat::FormatW(L"%u", static_cast<unsigned>(caps.Ignition(4))) +
                                        L" )");
    allowed_ = caps.Ignition(1);
    if (n % 2 != 0 || caps.Ignition(3) < 2 || n > 2 * caps.Ignition(2))
        allowed_ &= static_cast<uint16_t>(~IGNITION_TWIN_SPARK);
    if (n > caps.Ignition(3))
        allowed_ &= static_cast<uint16_t>(~IGNITION_DISTRIBUTED);
    const uint16_t ignition = engine.Ignition();
    choice_ = -1;
    if (ignition & IGNITION_DISTRIBUTED)
        choice_ = (allowed_ & IGNITION_DISTRIBUTED) ? 0 : 2;
    if (ignition & IGNITION_TWIN_SPARK)
        choice_ = choice_ == -1 && (allowed_ & IGNITION_TWIN_SPARK) ? 1 : 2;
    if (ignition & IGNITION_STATIC)
        choice_ = 2;
    for (int k = 0; k < 3 && choice_ == -1 && !(ignition & 0x7); ++k)
        if (allowed_ & kIgnitionWords[k])
            choice_ = k;
    for (int k = 0; k < 3; ++k)
    {
        GetDlgItem(kRadios[k])->EnableWindow((allowed_ & kIgnitionWords[k]) != 0);
        CheckDlgButton(kRadios[k], k == choice_ ? plat::BST_CHECKED : plat::BST_UNCHECKED);
    }
    SetDlgItemText(IDC_DELAY, plat::FormatW(L"%u", static_cast<unsigned>(engine.Word(ENG_IGNITION_DELAY))));
}

bool CZorCalAll::Store()
{
    const int32_t delay =
        plat::ParseInt(GetDlgItemText(IDC_DELAY), plat::IntSyntax::DecimalOrHex).value_or(0);
    if (delay < 0 || delay > Tables().Caps().Ignition(4))
    {
        ShowMachineMessage(editor_.Instance(), IDS_DELAY_TOO_HIGH, MB_ERROR);
        return false;
    }
    SetWord(Tables().Engine(), ENG_IGNITION_DELAY, static_cast<uint32_t>(delay));
    SetWord(Tables().Engine(), ENG_IGNITION,
            choice_ == 2   ? IGNITION_STATIC
            : choice_ == 1 ? IGNITION_TWIN_SPARK
                           : IGNITION_DISTRIBUTED);
    return true;
}
