#pragma once

// The application object, the instance base, export shapes, handshake and the action protocol.

#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Protocol/ConfigInstance.h"
#include "Framework/Protocol/DisplayModule.h"
#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"
#include "Framework/Protocol/MessageCaption.h"
#include "Framework/Protocol/ModuleApp.h"
#include "Framework/Protocol/ModuleInstance.h"
