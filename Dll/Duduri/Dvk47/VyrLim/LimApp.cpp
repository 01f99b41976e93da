#include "LimApp.h"

namespace
{

LoadedApp<CVyrLimApp> theApp;

} // namespace
