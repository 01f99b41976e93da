#include "CmpApp.h"

namespace
{

LoadedApp<CVyrCmpApp> theApp;

} // namespace
