#include "XcanInstance.h"

#include "XcanControls.h"

#include "Framework/Can/CanTexts.h"

// The X-CAN bus: every bus type, the special ones keeping off the identifiers they reserve.
const CanProfile& XcanProfile()
{
    static const CanProfile profile{
        .userLists = {"VALUSER_LSTSEL", "VALUSER_LSTINF", "VALUSER_LSTRME"},
        .capabilityBits = 0xFF00,
        .labelFormat = "(XC%u) ",
        .emissionKinds = {1, 2, 3, 5},
        .busTypes = {{0x800, IDS_CAN_125K},
                     {0x1000, IDS_CAN_250K},
                     {0x2000, IDS_CAN_500K},
                     {0x4000, IDS_CAN_1M},
                     {0x8000, IDS_CAN_OSTRIK},
                     {0x200, IDS_CAN_OSTRIKMIN},
                     {0x400, IDS_CAN_EXTENSION},
                     {0x100, IDS_CAN_REDUCED_EXTENSION}},
        .specialTypes = {{0x8000, IDS_CAN_OSTRIK},
                         {0x200, IDS_CAN_OSTRIKMIN},
                         {0x400, IDS_CAN_EXTENSION},
                         {0x100, IDS_CAN_REDUCED_EXTENSION}},
        .reservations = {{0x8000, {0x300, 0x303, -1}},
                         {0x200, {0x300, 0x303, -1}},
                         {0x400, {0x308, 0x30F, -2}},
                         {0x100, {0x308, 0x30F, -2}}},
        .tooManyFramesText = IDS_CAN_FRAMES_ABOVE_MAXIMUM,
        .refusalTexts = {{-1, IDS_CAN_RESERVED_OSTRIK}, {-2, IDS_CAN_RESERVED_EXTENSION}},
        .reportTemplate = IDD_REPORT,
        .editorTemplate = IDD_FRAME_EDITOR,
        .busTypeTemplate = IDD_BUS_TYPE,
    };
    return profile;
}

CXcanInstance::CXcanInstance(int32_t index, CModuleApp& app) : CCanInstance(index, app, XcanProfile()) {}
