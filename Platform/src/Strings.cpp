#include "plat/Strings.h"

#include "plat/ModuleState.h"

namespace plat
{

std::wstring LoadString(uint32_t id)
{
    const ResourceBundle* bundle = CurrentResources();
    const std::wstring* text = bundle ? bundle->FindString(id) : nullptr;
    return text ? *text : std::wstring();
}

bool HasString(uint32_t id)
{
    const ResourceBundle* bundle = CurrentResources();
    return bundle && bundle->FindString(id);
}

} // namespace plat
