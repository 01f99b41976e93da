#pragma once

// The host boundary: the link, the request codes, the reply shapes and the request helpers.

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/HostAbi.h"
#include "Framework/Host/HostCall.h"
#include "Framework/Host/HostRequests.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/RequestCodes.h"
#include "Framework/Host/TextListRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
