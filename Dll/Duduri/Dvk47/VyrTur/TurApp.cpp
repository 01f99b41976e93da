#include "TurApp.h"

namespace
{

LoadedApp<CVyrTurApp> theApp;

} // namespace
