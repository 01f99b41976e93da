#include "PilApp.h"

namespace
{

LoadedApp<CVyrPilApp> theApp;

} // namespace
