#include "Framework/Protocol/MessageCaption.h"

#include "plat/ModuleState.h"
#include "plat/Text.h"

#include <filesystem>

std::wstring MessageBoxCaption()
{
    const plat::ModuleState* state = plat::CurrentModuleState();
    if (!state)
        return {};
    return plat::AnsiToWide(std::filesystem::path(state->Path()).stem().string());
}
