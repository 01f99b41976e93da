#include "SenApp.h"

namespace
{

LoadedApp<CVyrSenApp> theApp;

} // namespace
