#include "BngApp.h"

namespace
{

LoadedApp<CVyrBngApp> theApp;

} // namespace
