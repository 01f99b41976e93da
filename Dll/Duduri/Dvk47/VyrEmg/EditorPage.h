#pragma once

#include "Capabilities.h"
#include "EmgInstance.h"

#include "plat/Dialog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CZorCalEmgDialog;

// What the editor edits: copies of the six configuration tables and of the capability tables.
struct EditorTables
{
    std::array<vyremg::Words, TABLE_COUNT> tables;
    vyremg::Words cylinderCaps, phaseCaps, ignitionCaps, injectionCaps, railMapList;

    vyremg::Words& Engine() { return tables[TABLE_ENGINE]; }
    vyremg::Words& Flywheel() { return tables[TABLE_FLYWHEEL]; }
    vyremg::Capabilities Caps() const
    {
        return {cylinderCaps, phaseCaps, ignitionCaps, injectionCaps, railMapList};
    }
};

// One tab of the editor: a modeless child dialog that fills its controls from the editor's
// copies (Refresh) and validates and writes them back (Store). Enter and Escape inside a page
// close nothing.
class CEditorPage : public plat::Dialog
{
public:
    CEditorPage(uint32_t templateId, CZorCalEmgDialog& editor);

    virtual void Refresh() = 0;
    virtual bool Store() = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    EditorTables& Tables();
    CZorCalEmgDialog& editor_;
};

// A 16-bit table word, 0 outside the table; a store outside it is dropped.
uint16_t WordOf(const vyremg::Words& table, size_t word);
void SetWord(vyremg::Words& table, size_t word, uint32_t value);
// "%.2u" of a number.
std::wstring TwoDigits(int value);
// Fills a combo with the texts and selects entry `selected` (none for -1); disabled when empty.
void FillCombo(plat::Dialog& page, int comboId, const std::vector<std::wstring>& texts, int selected);
