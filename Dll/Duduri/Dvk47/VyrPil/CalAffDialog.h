#pragma once

#include "Framework/Dialogs/ColorStatic.h"

#include "plat/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPilInstance;

namespace vyrpil
{

// Controls of the pilot module settings dialog (template 1015).
enum CalAffControl : int
{
    IDD_MODULE_SETTINGS = 1015,
    IDC_TYPE_GROUP = 1038,
    IDC_TYPE = 1039,
    IDC_TYPE_LABEL = 1040,
    IDC_STANDARD = 1077,
    IDC_UNSIGNED = 1079,
    IDC_HEXADECIMAL = 1081,
    IDC_INIT_GROUP = 1051,
    IDC_MEMORISED = 1048,
    IDC_FORCED = 1062,
    IDC_VALUE = 1054,
    IDC_VALUE_LABEL = 1056,
    IDC_VALUE_TRACKBAR = 1050,
    IDC_VALUE_SPIN = 1053,
    IDC_NOTE_GROUP = 1058,
    IDC_NOTE = 1060,
};

// What the dialog shows of a type: its initialisation parameter and the meaning of words 5 and 6.
enum class InitGroup
{
    Forced,    // coordinate, signed division: word 6 when INIT_FORCED_VALUE is set
    Memorised, // average, integral: word 5
    State,     // the masks: word 5, 0 or 1
    None,      // differential, temporal, not activated
};

} // namespace vyrpil

// The settings of one pilot module: its calculation type, the coordinate's transformation, the
// initialisation or memorisation of its variable and the initialisation value. OK hands the
// record back through Edited().
class CZorCalAffDialog : public plat::Dialog
{
public:
    CZorCalAffDialog(plat::Window* parent, CPilInstance& instance, std::wstring caption, size_t module);

    const std::vector<uint16_t>& Edited() const { return record_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void PostNcDestroy() override { valueDisplay_.Detach(); }
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    uint16_t Type() const;
    vyrpil::InitGroup Group() const;
    uint16_t& Word(size_t w);
    // The word the trackbar and spin edit: word 6 for the forced-value group, word 5 otherwise.
    size_t ParameterWord() const;
    void FillTypes();
    void Refresh();
    void ShowValue();
    void ShowLabel();
    void EnableControls();
    void WarnCount(bool canTake);

    void OnTypeChosen();
    void OnTypeListClosed();
    intptr_t OnTrackbarDraw(plat::Notification& n);
    intptr_t OnSpinDelta(plat::Notification& n);
    void OnMemorisedClicked();
    void OnForcedClicked();
    void OnTransformation(int16_t transformation);

    CPilInstance& instance_;
    std::wstring caption_;
    size_t module_;
    int selection_ = -1;
    uint16_t allowed_;
    std::vector<uint16_t> record_;
    std::vector<uint16_t> types_;
    CColorStatic valueDisplay_;
};
