#pragma once

#include "InModule.h"
#include "plat/Dialog.h"

#include <utility>

namespace plat
{

// Runs f in the module scope of the module that constructed the dialog. The scope is held
// apart from the dialog, so f may delete the dialog.
template <class F>
auto Dialog::InScope(F&& f) -> decltype(f())
{
    return detail::InModule(module_, std::forward<F>(f));
}

} // namespace plat
