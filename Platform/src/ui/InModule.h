#pragma once

#include "plat/ModuleState.h"

#include <optional>

namespace plat::detail
{

// Runs f in the scope of the module given, or as it stands for none. The module is taken by
// value, so f may delete what it came from.
template <class F>
auto InModule(ModuleState* module, F&& f) -> decltype(f())
{
    std::optional<ModuleScope> scope;
    if (module)
        scope.emplace(*module);
    return f();
}

} // namespace plat::detail
