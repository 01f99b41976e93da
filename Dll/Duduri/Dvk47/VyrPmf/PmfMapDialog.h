#pragma once

#include "plat/Dialog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CPmfInstance;

// The map scale input dialog of the fuel pressure module: the horizontal input of one rail's
// Differential or Integral map, chosen between the rail's pressure difference and engine speed.
// OK stores the choice into a copy of the fuel pressure table (engine speed by its identifier,
// the pressure difference as "no variable") and hands it to the frame's WriteEditedTable.
class CPmfMapDialog : public plat::Dialog
{
public:
    // mode: 0 the Differential map, 1 the Integral map; bit 0x8000 for rail 1.
    CPmfMapDialog(plat::Window* parent, CPmfInstance& instance, std::wstring caption,
                  const std::vector<uint16_t>& table, uint32_t mode);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelendokHorizontalInput();
    void OnCloseupHorizontalInput();

    CPmfInstance& instance_;
    std::wstring caption_;
    std::vector<uint16_t> copy_;
    size_t inputWord_;
    int32_t current_ = -1;
    std::array<std::string, 2> candidates_;
    int kept_ = -1;
};
