#include "SrnApp.h"

namespace
{

LoadedApp<CVyrSrnApp> theApp;

} // namespace
