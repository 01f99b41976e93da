#include "RswApp.h"

namespace
{

LoadedApp<CVyrRswApp> theApp;

} // namespace
