#pragma once

class CModuleInstance;

namespace plat
{
class ListView;
}

// The end of a list view's scroll: on documents of a low instance level the list does not repaint
// itself, so it is invalidated with erasing and painted at once.
void RepaintAfterScroll(const CModuleInstance& owner, plat::ListView& list);
