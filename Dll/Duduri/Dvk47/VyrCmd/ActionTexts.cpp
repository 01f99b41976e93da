#include "ActionTexts.h"

namespace vyrcmd
{

void AddActionTexts(StringTable& table)
{
    table.insert(table.end(), {
                                  {IDS_REV_COUNTER_TITLE, L"RPM counter configuration"},
                                  {IDS_DIFFERENTIAL_PID_TITLE, L"Differential PID electric motor"},
                                  {IDS_INTEGRAL_PID_TITLE, L"Integral PID electric motor"},
                              });
}

} // namespace vyrcmd
