#include "GeaSettingDialog.h"

#include "GeaControls.h"
#include "GeaInstance.h"

#include "plat/Constants.h"

#include <utility>

CGeaSettingDialog::CGeaSettingDialog(plat::Window* parent, CGeaInstance& instance, std::wstring caption,
                                     const std::vector<uint16_t>& table)
    : plat::Dialog(IDD_SETTING, parent), instance_(instance), caption_(std::move(caption)), table_(table)
{
}

bool CGeaSettingDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    return true;
}

void CGeaSettingDialog::OnOK()
{
    instance_.WriteEditedTable(table_);
    EndDialog(plat::IDOK);
}
