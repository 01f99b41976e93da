#include "YcanApp.h"

namespace
{

LoadedApp<CVyrYcanApp> theApp;

} // namespace
