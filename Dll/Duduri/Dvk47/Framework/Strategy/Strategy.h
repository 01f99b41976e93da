#pragma once

// The strategy module frame, its export shapes, the map scale input dialog over a module table
// and the variable list builder.

#include "Framework/Strategy/StrategyExports.h"
#include "Framework/Strategy/StrategyInstance.h"
#include "Framework/Strategy/TableMapDialog.h"
#include "Framework/Strategy/TableMapResources.h"
#include "Framework/Strategy/VariableList.h"
