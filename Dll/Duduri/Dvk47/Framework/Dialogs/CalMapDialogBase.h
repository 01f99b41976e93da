#pragma once

#include "Framework/Strategy/VariableList.h"

#include "plat/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CModuleInstance;

// Where one module's form of the map scale input dialog puts its parts: its template, its two
// combos (0 for a combo the form does not let the user choose) and its "NO DATA" text.
struct ScaleInputForm
{
    uint32_t templateId;
    int verticalCombo;
    int horizontalCombo;
    uint32_t noDataText;
};

// One scale input as the dialog edits it.
struct ScaleInput
{
    std::string name;
    int32_t id = -1; // -1: none
    int kept = -1;   // the combo selection the handlers keep, -1 before filling
    bool locked = false;
};

// The map scale input selection dialog that every module builds in its own form: two drop-down
// lists offering "NO DATA" and the Calibset variables that may feed a map's vertical and
// horizontal scales. The module gives its constructor (where it reads the current inputs from
// its own table), its rule and its OK (where it stores the inputs back); the lists (one
// CVariableList for both combos) and the combo handlers are common.
class CZorCalMapDialogBase : public plat::Dialog
{
protected:
    CZorCalMapDialogBase(plat::Window* parent, CModuleInstance& instance, std::wstring caption,
                         const ScaleInputForm& form, const VariableRule& rule);

    // The current input of a table pair: its name, or "NO DATA" and -1 when nothing names it.
    void SetCurrentInput(ScaleInput& input, uint32_t id);

    // Caption, candidates, then each combo the form lets the user choose.
    bool OnInitDialog() override;

    void CollectScaleCandidates() { list_.Collect(); }
    // Fills the combo for the current input; answers the selected entry.
    int FillInputCombo(int comboId, ScaleInput& input);
    // The descriptive text a list shows for a variable ("NO DATA" when the host gives none).
    std::wstring InputTitle(const std::string& name) { return list_.Title(name); }

    void OnSelendokVerticalInput() { TakeChoice(form_.verticalCombo, vertical_); }
    void OnCloseupVerticalInput() { RestoreChoice(form_.verticalCombo, vertical_); }
    void OnSelendokHorizontalInput() { TakeChoice(form_.horizontalCombo, horizontal_); }
    void OnCloseupHorizontalInput() { RestoreChoice(form_.horizontalCombo, horizontal_); }

    CModuleInstance& instance_;
    std::wstring caption_;
    ScaleInput vertical_;
    ScaleInput horizontal_;
    CVariableList list_;

private:
    void TakeChoice(int comboId, ScaleInput& input);
    void RestoreChoice(int comboId, const ScaleInput& input);

    ScaleInputForm form_;
};
