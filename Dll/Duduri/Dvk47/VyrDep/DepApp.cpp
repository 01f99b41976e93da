#include "DepApp.h"

namespace
{

LoadedApp<CVyrDepApp> theApp;

} // namespace
