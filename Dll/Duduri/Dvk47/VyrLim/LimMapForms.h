#pragma once

#include "Framework/Strategy/TableMapDialog.h"

#include <cstddef>

// The limiter form of the map scale input dialog for map 0 to 3 over the limiter table. The
// cutoff map's vertical input is always the gap between the engine speed and the limit: its
// combo is shown disabled and nothing of it is stored.
const TableMapForm& LimMapForm(size_t map);
