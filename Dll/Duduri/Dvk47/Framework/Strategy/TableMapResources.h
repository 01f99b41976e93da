#pragma once

#include "plat/Resources.h"

#include <cstdint>

// The ids of one module's map scale input template.
struct MapScaleTemplateIds
{
    uint32_t templateId;
    int verticalCombo;
    int horizontalCombo;
    int verticalLabel;
    int horizontalLabel;
    int group;
};

// The map scale input template under a module's ids (the caption is replaced at run time): the
// group "Map scale input data selection", the two drop-down lists with their labels, OK, Cancel.
plat::DialogTemplate MapScaleTemplate(const MapScaleTemplateIds& ids);
