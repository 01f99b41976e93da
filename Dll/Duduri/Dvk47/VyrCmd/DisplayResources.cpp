#include "DisplayResources.h"

namespace vyrcmd
{

void AddDisplayTexts(StringTable& table)
{
    table.insert(table.end(), {
                                  {IDS_DISPLAY_ON, L"      ON"},
                                  {IDS_DISPLAY_OFF, L"     OFF"},
                                  {IDS_DISPLAY_ERROR, L"  ERROR+"},
                              });
}

} // namespace vyrcmd
