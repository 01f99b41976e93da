#include "YcanInstance.h"

#include "StringIds.h"
#include "YcanControls.h"

#include "Framework/Can/CanTexts.h"

// The Y-CAN bus: the speeds and the Ostrik type alone, with two user lists and no kind 5.
const CanProfile& YcanProfile()
{
    static const CanProfile profile{
        .userLists = {"VALUSER_LSTSEL", "VALUSER_LSTINF"},
        .capabilityBits = 0xF800,
        .labelFormat = "(YC%u) ",
        .emissionKinds = {1, 2, 3},
        .busTypes = {{0x800, IDS_CAN_125K},
                     {0x1000, IDS_CAN_250K},
                     {0x2000, IDS_CAN_500K},
                     {0x4000, IDS_CAN_1M},
                     {0x8000, IDS_CAN_OSTRIK}},
        .specialTypes = {{0x8000, IDS_CAN_OSTRIK}},
        .reservations = {{0x8000, {0x300, 0x303, -1}}},
        .tooManyFramesText = IDS_YCAN_FRAMES_ABOVE_MAXIMUM,
        .refusalTexts = {{-1, IDS_CAN_RESERVED_OSTRIK}},
        .reportTemplate = IDD_REPORT,
        .editorTemplate = IDD_FRAME_EDITOR,
        .busTypeTemplate = IDD_BUS_TYPE,
    };
    return profile;
}

CYcanInstance::CYcanInstance(int32_t index, CModuleApp& app) : CCanInstance(index, app, YcanProfile()) {}
