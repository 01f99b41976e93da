#include "DispApp.h"

namespace
{

LoadedApp<CVyrDispApp> theApp;

} // namespace
