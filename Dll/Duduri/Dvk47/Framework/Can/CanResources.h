#pragma once

#include "Framework/Can/CanProfile.h"
#include "Framework/Can/CanTexts.h"
#include "Framework/Protocol/CommonTexts.h"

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

// A CAN module's texts, made at their first lookup: its own, then those both buses share in its
// wording, then the common ones.
template <plat::ResourceBundle::StringTable (*own)(), CanWording (*wording)()>
void CanTexts(plat::ResourceBundle::StringTable& strings)
{
    strings = own();
    AddCanTexts(strings, wording().bus);
    AddCommonTexts(strings);
}

// A CAN module's dialog templates, made at their first lookup: the report and both setting
// dialogs under the profile's templates, in its wording.
void AddCanDialogs(std::vector<plat::DialogTemplate>& dialogs, const CanProfile& profile,
                   const CanWording& wording);
template <const CanProfile& (*profile)(), CanWording (*wording)()>
void CanDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    AddCanDialogs(dialogs, profile(), wording());
}

// A CAN module's bundle: its texts (CanTexts) and dialogs (CanDialogs).
plat::ResourceBundle CanBundle(void (*makeStrings)(plat::ResourceBundle::StringTable&),
                               void (*makeDialogs)(std::vector<plat::DialogTemplate>&));
template <plat::ResourceBundle::StringTable (*own)(), CanWording (*wording)(), const CanProfile& (*profile)()>
plat::ResourceBundle CanBundle()
{
    return CanBundle(&CanTexts<own, wording>, &CanDialogs<profile, wording>);
}
