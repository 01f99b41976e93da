#include "CmdApp.h"

namespace
{

LoadedApp<CVyrCmdApp> theApp;

} // namespace
