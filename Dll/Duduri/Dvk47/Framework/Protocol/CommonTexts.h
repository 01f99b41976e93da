#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The texts of the host link and of the action protocol that every module carries under the
// same ids, for the module's bundle.
struct CommonTextForm
{
    uint32_t base = 17000;               // 30000 in the display modules
    const wchar_t* busyWord = L"action"; // the second line of the busy refusal: "... An other <word> ..."
};

// Failed requests (base + 0 to 6) and the action messages (base + 10 to 13).
void AddCommonTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings, const CommonTextForm& form = {});

// The begin refused for data not received (17016) and the machine reset texts (18100 to 18102).
void AddProtocolTexts(std::vector<std::pair<uint32_t, std::wstring>>& strings);
