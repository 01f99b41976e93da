#pragma once

#include "GeaInstance.h"

#include "Framework/Strategy/TableMapDialog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The gearbox form of the map scale input dialog (template 1010) over a copy of the gearbox
// table. The two intervention time maps are read on the gear position input: their horizontal
// combo shows it, disabled, and nothing of it is stored.
class CZorCalMapDialog : public CZorTableMapDialog
{
public:
    CZorCalMapDialog(plat::Window* parent, CGeaInstance& instance, std::wstring caption, size_t map,
                     const std::vector<uint16_t>& table);
};
