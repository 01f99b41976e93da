#include "Framework/Dialogs/ScrollRepaint.h"

#include "Framework/Protocol/ModuleInstance.h"

#include "plat/ListView.h"

namespace
{

// The highest instance level whose lists need the repaint.
constexpr int32_t kRepaintLevel = 3;

} // namespace

void RepaintAfterScroll(const CModuleInstance& owner, plat::ListView& list)
{
    if (owner.instanceLevel > kRepaintLevel)
        return;
    list.Invalidate(true);
    list.UpdateWindow();
}
