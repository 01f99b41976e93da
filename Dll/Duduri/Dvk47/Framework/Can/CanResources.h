#pragma once

#include "plat/Resources.h"

#include <cstdint>
#include <string>

// The dialog templates of the auxiliary CAN modules under their ids; the bus's wording is the
// module's: the bus-type label and the characteristics group box.
plat::DialogTemplate CanEditorTemplate(uint32_t templateId, const std::wstring& busLabel,
                                       const std::wstring& busGroup);
plat::DialogTemplate CanBusTypeTemplate(uint32_t templateId, const std::wstring& busGroup);
