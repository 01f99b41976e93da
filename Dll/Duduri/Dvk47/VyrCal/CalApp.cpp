#include "CalApp.h"

namespace
{

LoadedApp<CVyrCalApp> theApp;

} // namespace
