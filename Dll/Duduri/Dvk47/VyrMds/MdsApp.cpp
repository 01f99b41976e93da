#include "MdsApp.h"

namespace
{

LoadedApp<CVyrMdsApp> theApp;

} // namespace
