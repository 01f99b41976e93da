#include "plat/Locale.h"

#include "plat/Constants.h"

#include <cwchar>
#include <string_view>

namespace plat
{

namespace
{

struct LanguageName
{
    uint32_t locale;
    std::wstring_view abbreviation;
};

constexpr LanguageName kLanguages[] = {
    {1031, L"DEU"}, {1033, L"ENU"}, {1034, L"ESP"}, {1036, L"FRA"}, {1040, L"ITA"},
    {1043, L"NLD"}, {1046, L"PTB"}, {1053, L"SVE"}, {2055, L"DES"}, {2057, L"ENG"},
    {2060, L"FRB"}, {2070, L"PTG"}, {3082, L"ESN"}, {3084, L"FRC"}, {4108, L"FRS"},
};

bool g_fail = false;

const std::wstring_view* AbbreviationOf(uint32_t locale)
{
    for (const LanguageName& language : kLanguages)
        if (language.locale == locale)
            return &language.abbreviation;
    return nullptr;
}

} // namespace

int GetLocaleInfo(uint32_t locale, uint32_t type, wchar_t* buffer, int size)
{
    const std::wstring_view* text = AbbreviationOf(locale);
    if (g_fail || type != LOCALE_SABBREVLANGNAME || !text || size < 0)
        return 0;
    const int needed = static_cast<int>(text->size()) + 1;
    if (size == 0)
        return needed;
    if (!buffer || size < needed)
        return 0;
    std::wmemcpy(buffer, text->data(), text->size());
    buffer[text->size()] = L'\0';
    return needed;
}

void SetLocaleLookupsFail(bool fail)
{
    g_fail = fail;
}

} // namespace plat
