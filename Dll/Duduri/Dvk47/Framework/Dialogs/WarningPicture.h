#pragma once

#include "plat/Resources.h"

#include <cstdint>

// The modules' warning picture (a 265 x 265 warning triangle on white, made at build time) as
// the "IMAGE" resource of id, for a module's bundles.
plat::BinaryResource WarningPictureResource(uint32_t id);
