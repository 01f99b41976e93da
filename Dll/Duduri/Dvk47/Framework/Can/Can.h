#pragma once

// The auxiliary CAN design shared by the X-CAN and Y-CAN modules: the bus profile, the tables, the
// instance with its check, repair and value synchronisation, and its texts.

#include "Framework/Can/CanInstance.h"
#include "Framework/Can/CanProfile.h"
#include "Framework/Can/CanTables.h"
#include "Framework/Can/CanTexts.h"
