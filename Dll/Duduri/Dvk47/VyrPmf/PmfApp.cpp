#include "PmfApp.h"

namespace
{

LoadedApp<CVyrPmfApp> theApp;

} // namespace
