#include "ResourceTexts.h"
#include "StringIds.h"

namespace vyrpil
{

// Messages, captions and the words of the display texts.
void AddMessageTexts(StringTable& t)
{
    t.insert(t.end(),
             {
                 {IDS_MAJOR_ERROR,
                  L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n"
                  L"Homogeneity control of pilot modules configurations aborted.\nContact Orvane"},
                 {IDS_FORMAT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                      L"saved:\nCommand table format unknown\nAction canceled"},
                 {IDS_ORDER_FORMAT_UNKNOWN,
                  L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be saved:\n"
                  L"Calculation order table format unknown\nAction canceled"},
                 {IDS_NOT_RECEIVED, L"The data to be tuned has not been received from the machine\n\n"
                                    L"The setting can not be done yet"},
                 {IDS_PILOT_MODULES, L"Pilot modules"},
                 {IDS_SPECIAL_PASTE_CAPTION, L"Pilot module special paste operation"},
                 {IDS_COPY_INTERNAL_ERROR, L"Copy and Paste internal error.\nContact Orvane."},
                 {IDS_COPY_ERRONEOUS, L"Copy operation is not possible from an erroneous module"},
                 {IDS_COPY_NOT_RECEIVED,
                  L"Copy operation is not possible from a module not yet received from the machine"},
                 {IDS_NOTHING_COPIED, L"No data has been copied.\nNothing to paste."},
                 {IDS_REINIT_CAPTION, L"Pilot modules values initialisation"},
                 {IDS_REINIT_ERRONEOUS, L"Reinitialisation is not possible as long as a module is erroneous"},
                 {IDS_REINIT_NOT_RECEIVED, L"Reinitialisation is not possible as long as a module is not yet "
                                           L"received from the machine"},
                 {IDS_ORDER_CAPTION, L"Order of modules calculation setting"},
                 {IDS_REPORT_TITLE, L"Pilot modules configuration errors"},
                 {IDS_DISPLAY_OFF, L"     OFF"},
                 {IDS_DISPLAY_ERROR_PLUS, L"  ERROR+"},
                 {IDS_DISPLAY_ERROR_MINUS, L"  ERROR-"},
                 {IDS_DISPLAY_INACTIVE, L"INACTIVE"},
                 {IDS_DISPLAY_ON, L"      ON"},
             });
}

} // namespace vyrpil
