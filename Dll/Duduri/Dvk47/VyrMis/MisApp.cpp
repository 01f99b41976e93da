#include "MisApp.h"

namespace
{

LoadedApp<CVyrMisApp> theApp;

} // namespace
