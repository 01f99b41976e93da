#pragma once

#include "Framework/Dialogs/CalMapDialogBase.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CStrategyInstance;

// One module's form of the map scale input dialog over its 16-bit table, kept in the module's
// folder: the template, its combos and "NO DATA" text (a combo id of 0 is left empty), the
// fixed header words from word 1 that the dialog rewrites, the word of the low half of each
// input's identifier pair (the high half follows it), and a combo shown disabled.
struct TableMapForm
{
    ScaleInputForm dialog;
    std::vector<uint16_t> header;
    std::optional<size_t> verticalPair;
    std::optional<size_t> horizontalPair;
    int disabledCombo = 0;
    // The variables offered: the wide rule of the variable lists, else the standard one.
    bool wide = false;
};

// The map scale input dialog of the strategy modules: it edits a copy of the module's table and
// on OK hands it to the frame's WriteEditedTable, which writes it when it changed.
class CZorTableMapDialog : public CZorCalMapDialogBase
{
public:
    CZorTableMapDialog(plat::Window* parent, CStrategyInstance& instance, std::wstring caption,
                       const TableMapForm& form, const std::vector<uint16_t>& table);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CStrategyInstance& strategy_;
    TableMapForm tableForm_;
    std::vector<uint16_t> copy_;
};
