#pragma once

#include "Framework/Protocol/ExportShape.h"

#include <cstdint>

// The export shapes of the strategy modules, besides ExportShape's ActionExport: one line per
// export in a module's Exports.cpp, each naming a step of CStrategyInstance:
//
//   MODULE_EXPORT void HOST_CALL RUNSETBNG(uint32_t index, const char* name)
//   { RunSetExport<CBngInstance>(index, name); }
//   MODULE_EXPORT void HOST_CALL DEBECHBNG(uint32_t index, const char* name)
//   { ActionExport(index, name, &CBngInstance::BeginEdit); }
//   MODULE_EXPORT void HOST_CALL CONSETBNG(uint32_t, const char*) { NoActionExport(); }

// The open export: the instance is made on first use; when it cannot be (an index above 1023
// included) the host is told that the open has ended.
template <class Instance>
void RunSetExport(uint32_t index, const char* name)
{
    CreateAndBeginExport<Instance>(index, name, &Instance::RunSet);
}

// The connection, disconnection and timer exports, which these modules ignore.
inline void NoActionExport()
{
    ExportScope scope;
}
