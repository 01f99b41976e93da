#pragma once

#include "plat/Dialog.h"
#include "plat/ModuleState.h"

#include <optional>

namespace plat
{

// Runs f in the module scope of the module that constructed the dialog. The scope is held
// apart from the dialog, so f may delete the dialog.
template <class F>
auto Dialog::InScope(F&& f) -> decltype(f())
{
    ModuleState* module = module_;
    std::optional<ModuleScope> scope;
    if (module)
        scope.emplace(*module);
    return f();
}

} // namespace plat
