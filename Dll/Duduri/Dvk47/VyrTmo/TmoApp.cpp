#include "TmoApp.h"

namespace
{

LoadedApp<CVyrTmoApp> theApp;

} // namespace
