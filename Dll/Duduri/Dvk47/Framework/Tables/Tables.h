#pragma once

// Checks and helpers for the word tables read from the Calibset.

#include "Framework/Tables/Bits.h"
#include "Framework/Tables/CommandConfigTable.h"
#include "Framework/Tables/EngineTables.h"
#include "Framework/Tables/GearboxTable.h"
#include "Framework/Tables/LimiterTable.h"
#include "Framework/Tables/MeasurementInputTable.h"
#include "Framework/Tables/SensorTables.h"
#include "Framework/Tables/TableChecks.h"
#include "Framework/Tables/WordPair.h"
