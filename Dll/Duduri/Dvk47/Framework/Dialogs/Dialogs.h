#pragma once

// The dialogs and controls several modules share.

#include "Framework/Dialogs/CalMapDialogBase.h"
#include "Framework/Dialogs/ColorStatic.h"
#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Dialogs/PeakHoldDialog.h"
#include "Framework/Dialogs/PeakHoldForm.h"
#include "Framework/Dialogs/PeakHoldResources.h"
#include "Framework/Dialogs/PictureCtrl.h"
#include "Framework/Dialogs/ScrollRepaint.h"
#include "Framework/Dialogs/StaticLink.h"
#include "Framework/Dialogs/WarningPicture.h"
