#include "XcanApp.h"

namespace
{

LoadedApp<CVyrXcanApp> theApp;

} // namespace
