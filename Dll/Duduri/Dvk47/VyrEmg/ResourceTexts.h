#pragma once

#include "plat/Resources.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using StringTable = std::vector<std::pair<uint32_t, std::wstring>>;

// The string table's parts, by subject.
void AddCheckTexts(StringTable& strings);
void AddEditorTexts(StringTable& strings);
void AddEditorTemplates(std::vector<plat::DialogTemplate>& dialogs);
