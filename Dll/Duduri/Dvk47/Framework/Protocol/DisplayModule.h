#pragma once

#include "Framework/Protocol/CommonTexts.h"
#include "Framework/Protocol/ModuleApp.h"

// What the display modules (VyrDisp, M47Disp) have in common in the framework's steps: they keep
// no configuration, so their instances ask the machine name only, and their failed-request and
// action texts begin at 30000, leaving the 17000s to their display words.
inline constexpr uint32_t DISPLAY_TEXT_BASE = 30000;
inline constexpr ModuleTraits DISPLAY_MODULE_TRAITS{.asksInstanceLevel = false,
                                                    .failTextBase = DISPLAY_TEXT_BASE};
inline constexpr CommonTextForm DISPLAY_TEXT_FORM{.base = DISPLAY_TEXT_BASE};
