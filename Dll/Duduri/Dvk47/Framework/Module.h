#pragma once

// The common face of the framework for a module: every subject's header.

#include "Framework/Can/Can.h"
#include "Framework/Dialogs/Dialogs.h"
#include "Framework/Host/Host.h"
#include "Framework/Protocol/Protocol.h"
#include "Framework/Reports/Reports.h"
#include "Framework/Strategy/Strategy.h"
#include "Framework/Tables/Tables.h"
#include "Framework/Text/Text.h"
