#include "Framework/Dialogs/WarningPicture.h"

#include <cstddef>

// In the source the build makes (WarningPicture/MakeWarningPicture.cpp).
extern const uint8_t kWarningPicture[];
extern const size_t kWarningPictureSize;

plat::BinaryResource WarningPictureResource(uint32_t id)
{
    return {"IMAGE", id, {kWarningPicture, kWarningPicture + kWarningPictureSize}};
}
