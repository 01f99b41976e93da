#pragma once

// The auxiliary CAN design shared by the X-CAN and Y-CAN modules: the bus profile, the tables, the
// instance with its check, repair and value synchronisation, its two setting dialogs, its texts
// and templates.

#include "Framework/Can/CanBusTypeDialog.h"
#include "Framework/Can/CanEditorDialog.h"
#include "Framework/Can/CanFrames.h"
#include "Framework/Can/CanInstance.h"
#include "Framework/Can/CanProfile.h"
#include "Framework/Can/CanResources.h"
#include "Framework/Can/CanTables.h"
#include "Framework/Can/CanTexts.h"
