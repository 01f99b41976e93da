#include "BnkApp.h"

namespace
{

LoadedApp<CQenBnkApp> theApp;

} // namespace
