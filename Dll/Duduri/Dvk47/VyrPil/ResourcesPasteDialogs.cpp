#include "ResourceTexts.h"
#include "StringIds.h"

namespace vyrpil
{

// The texts of the special paste and reinitialisation dialogs.
void AddPasteDialogTexts(StringTable& t)
{
    t.insert(
        t.end(),
        {
            {IDS_NO_INPUT_SELECTED, L"No data selected or unknown"},
            {IDS_PASTE_UNKNOWN, L"Unknown or error"},
            {IDS_PASTE_MEMORISED, L"Memorised value"},
            {IDS_PASTE_FIXED, L"Fixed value"},
            {IDS_PASTE_BY_ECU, L"Made by ECU"},
            {IDS_PASTE_REINITIALISED, L"Reinitialisation of the memorisation"},
            {IDS_PASTE_FORCED, L"Fixed value"},
            {IDS_REINIT_STATE_COLUMN, L"Initialisation"},
            {IDS_REINIT_NAME_COLUMN, L"Name of the module variable"},
            {IDS_REINIT_EXECUTE, L"Execute"},
            {IDS_REINIT_HELP_LIST,
             L"MODULE STATE:\nDouble click on a module in the list to toggle its state.\nSELECTION:\nYou can "
             L"select a module (colored background) or a group of modules by clicking on it ([CTRL] can be "
             L"used by clicking to select some others), or you can use arrow keys ([SHIFT] to select some "
             L"others) . Then, press a button to act on the selected group."},
            {IDS_REINIT_HELP_YES_SELECTED,
             L"YES to SELECTED:\nSets initialisation for the selected modules (colored background)."},
            {IDS_REINIT_HELP_NO_SELECTED,
             L"NO to SELECTED:\nRemoves initialisation for the selected modules (colored background)."},
            {IDS_REINIT_HELP_TOGGLE, L"TOGGLE SELECTED:\nInverts the initialisation demand setting for the "
                                     L"selected modules (colored background)."},
            {IDS_REINIT_HELP_YES_ALL, L"YES to ALL:\nSets initialisation for all modules."},
            {IDS_REINIT_HELP_NO_ALL, L"NO to ALL:\nRemoves initialisation for all modules."},
            {IDS_REINIT_HELP_OK, L"When all the modules initialisations are in the state that you need "
                                 L"(execute action or not), press 'OK to exit and run the states."},
            {IDS_REINIT_HELP_YES_ALL_OK,
             L"YES to ALL and OK:\nSets initialisation for all modules and EXIT to run the states."},
            {IDS_REINIT_HELP_NO_ALL_OK,
             L"NO to ALL and OK:\nRemoves initialisation for all modules and EXIT to run the states."},
            {IDS_REINIT_HELP_DIALOG,
             L"The goal is to determine for each module if the initialisation must be executed or not.\nTo "
             L"execute initialisation for a module, you have to set its state to 'Execute'. An empty state "
             L"means 'refused initialisation'.\nAt the begining, the modules are all set to the present "
             L"initialisation demand state.\nConsult context help on this box components to get more "
             L"details."},
        });
}

} // namespace vyrpil
