#pragma once

#include "Framework/Can/CanProfile.h"

#include "plat/Resources.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The dialog templates of the auxiliary CAN modules under their ids; the bus's wording is the
// module's: the bus-type label and the characteristics group box.
plat::DialogTemplate CanEditorTemplate(uint32_t templateId, const std::wstring& busLabel,
                                       const std::wstring& busGroup);
plat::DialogTemplate CanBusTypeTemplate(uint32_t templateId, const std::wstring& busGroup);

// How a bus is named in its texts and templates.
struct CanWording
{
    const wchar_t* bus;      // in three help texts: "auxiliary CAN"
    const wchar_t* busLabel; // the editor's bus-type label
    const wchar_t* busGroup; // the characteristics group box of both dialogs
};

// A CAN module's bundle: its own strings, then the texts both buses share and the common ones,
// the report and both setting dialogs under the profile's templates.
plat::ResourceBundle CanBundle(const CanProfile& profile,
                               std::vector<std::pair<uint32_t, std::wstring>> strings,
                               const CanWording& wording);
