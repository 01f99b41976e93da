#include "EtaApp.h"

namespace
{

LoadedApp<CEtaM47App> theApp;

} // namespace
