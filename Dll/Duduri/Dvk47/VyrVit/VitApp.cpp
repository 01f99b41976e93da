#include "VitApp.h"

namespace
{

LoadedApp<CVyrVitApp> theApp;

} // namespace
