#pragma once

#include "plat/Resources.h"

#include <cstdint>

// The error report's template under a module's ids (the caption is replaced at run time):
// "Close" (IDOK), the static groupId with the report's explanation, the list listId.
plat::DialogTemplate ReportTemplate(uint32_t templateId, int groupId, int listId);
