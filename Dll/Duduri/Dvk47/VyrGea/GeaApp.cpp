#include "GeaApp.h"

namespace
{

LoadedApp<CVyrGeaApp> theApp;

} // namespace
