#include "GeaTexts.h"

#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Protocol/MessageCaption.h"
#include "Framework/Tables/GearboxTable.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"
#include "plat/MessageBox.h"

std::wstring GearNameText(uint16_t code)
{
    if (code == GEAR_REVERSE)
        return LoadTextW(IDS_REVERSE);
    if (code == GEAR_NEUTRAL)
        return LoadTextW(IDS_NEUTRAL);
    return LoadTextW(IDS_GEAR) + L" " + std::to_wstring(static_cast<uint16_t>(code - GEAR_NEUTRAL));
}

void ShowTextAlone(uint32_t textId)
{
    plat::ShowMessageBox(plat::MainWindow(), LoadTextW(textId), MessageBoxCaption(), MB_ERROR);
}
