#include "M47DispApp.h"

namespace
{

LoadedApp<CM47DispApp> theApp;

} // namespace
