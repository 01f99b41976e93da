#include "Framework/Text/TextLoad.h"

#include "plat/Format.h"
#include "plat/Strings.h"
#include "plat/Text.h"

std::wstring LoadTextW(uint32_t id)
{
    return plat::LoadString(id);
}

std::string LoadTextA(uint32_t id)
{
    return plat::WideToAnsi(LoadTextW(id));
}

std::wstring LoadTextWithInsert(uint32_t id, uint32_t insertId)
{
    if (insertId == 0)
        return LoadTextW(id);
    return plat::InsertText(LoadTextW(id), LoadTextW(insertId));
}
