#pragma once

#include "PilCopyBuffer.h"

#include "Framework/Dialogs/ColorStatic.h"

#include "plat/Dialog.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPilInstance;

namespace plat
{
class ComboBox;
}

namespace vyrpil
{

// Controls of the special paste dialog (template 1016).
enum CalCosControl : int
{
    IDD_SPECIAL_PASTE = 1016,
    IDC_PASTE_VARIABLE_GROUP = 1041,
    IDC_PASTE_VARIABLE_HEADING_CHECK = 1042,
    IDC_PASTE_VARIABLE_HEADING = 1067,
    IDC_PASTE_VARIABLE_COMMENT_CHECK = 1049,
    IDC_PASTE_VARIABLE_COMMENT = 1068,
    IDC_PASTE_MAP_GROUP = 1036,
    IDC_PASTE_MAP_HEADING_CHECK = 1055,
    IDC_PASTE_MAP_HEADING = 1070,
    IDC_PASTE_MAP_COMMENT_CHECK = 1057,
    IDC_PASTE_MAP_COMMENT = 1072,
    IDC_PASTE_CONFIGURATION_GROUP = 1037,
    IDC_PASTE_CONFIGURATION = 1059,
    IDC_PASTE_TYPE = 1043,
    IDC_PASTE_TYPE_LABEL = 1044,
    IDC_PASTE_INIT = 1064,
    IDC_PASTE_INIT_MODE = 1065,
    IDC_PASTE_INIT_LABEL = 1066,
    IDC_PASTE_VERTICAL = 1063,
    IDC_PASTE_VERTICAL_TEXT = 1045,
    IDC_PASTE_VERTICAL_LABEL = 1046,
    IDC_PASTE_HORIZONTAL = 1061,
    IDC_PASTE_HORIZONTAL_TEXT = 1047,
    IDC_PASTE_HORIZONTAL_LABEL = 1052,
};

// What the special paste's OK chose: the text lists to write (with the user's edits, in buffer),
// whether the map goes over, and the record to store.
struct SpecialPaste
{
    CPilCopyBuffer buffer;
    bool variableHeadings = false;
    bool variableComments = false;
    bool mapHeadings = false;
    bool mapComments = false;
    bool map = false;
    std::vector<uint16_t> record;
};

} // namespace vyrpil

// The special paste of the copy buffer onto one pilot module: the user picks the text lists
// (any text of which may be edited first), the configuration with the map, the initialisation
// alone and each scale input. OK hands the choice back through Chosen().
class CZorCalCosDialog : public plat::Dialog
{
public:
    CZorCalCosDialog(plat::Window* parent, CPilInstance& instance, std::wstring caption, size_t module);

    const vyrpil::SpecialPaste& Chosen() const { return chosen_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void PostNcDestroy() override;

private:
    // One text list's combo: its check box, its list in the buffer, the entry being edited and
    // the edit not yet committed.
    struct TextCombo
    {
        int combo;
        int check;
        std::vector<std::string> CPilCopyBuffer::*list;
        int slot = 0;
        bool pending = false;
        std::wstring pendingText{};
    };

    void FillConfiguration();
    void FillCombo(TextCombo& c);
    void MapCombo(TextCombo& c);
    plat::ComboBox& Combo(const TextCombo& c);
    // The pending edit replaces the list entry at the slot; with tick its check box is checked.
    void Commit(TextCombo& c, bool tick);
    void TakeSelection(TextCombo& c);
    void Disable(int checkId);

    std::wstring caption_;
    bool autoTick_ = false;
    std::wstring verticalText_;
    std::wstring horizontalText_;
    int32_t verticalId_;
    int32_t horizontalId_;
    uint16_t allowed_;
    std::vector<uint16_t> record_;
    vyrpil::SpecialPaste chosen_;
    std::array<TextCombo, 4> combos_;
    std::array<CColorStatic, 4> statics_;
};
