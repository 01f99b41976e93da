#include "Framework/Protocol/CommonTexts.h"

void AddCommonTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings, const CommonTextForm& form)
{
    const uint32_t b = form.base;
    strings.insert(
        strings.end(),
        {
            {b + 0, L"Action canceled\nUnknown error"},
            {b + 1, L"Action canceled\nPelmora internal error"},
            {b + 2, L"Action canceled\nDll data error"},
            {b + 3, L"Action canceled\nDll target error"},
            {b + 4, L"Action canceled\nDll action error"},
            {b + 5, L"Action canceled\nAcces rights too low"},
            {b + 6, L"Action canceled\nDll transfert error"},
            {b + 10, L"This function can not be executed\nAn other " + std::wstring(form.busyWord) +
                         L" is running on this machine"},
            {b + 11, L"Machine connection switch off\n" + std::wstring(form.abortedWord) + L" aborted"},
            {b + 12, L"Final transmission error"},
            {b + 13, L"Action aborted"},
        });
}

void AddProtocolTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings)
{
    strings.insert(strings.end(),
                   {
                       {IDS_PROTOCOL_NOT_RECEIVED,
                        L"The data to be tuned has not been received from the machine\n\nThe setting "
                        L"can not be done yet"},
                       {IDS_PROTOCOL_RESET_FAILED,
                        L"Machine reset failed\nSorry, you have to switch off machine by hand"},
                       {IDS_PROTOCOL_RESET_QUESTION,
                        L"The machine must be reset to activate this configuration\nDo you want that "
                        L"Pelmora do it now ?"},
                       {IDS_PROTOCOL_RESET_NOTICE,
                        L"The machine must be switched off and engine stopped to activate this "
                        L"configuration"},
                   });
}
