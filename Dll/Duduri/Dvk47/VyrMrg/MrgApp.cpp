#include "MrgApp.h"

namespace
{

LoadedApp<CVyrMrgApp> theApp;

} // namespace
