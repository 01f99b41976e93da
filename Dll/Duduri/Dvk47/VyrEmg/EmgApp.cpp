#include "EmgApp.h"

namespace
{

LoadedApp<CVyrEmgApp> theApp;

} // namespace
