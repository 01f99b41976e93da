#pragma once

#include "Framework/Text/RuleText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CModuleInstance;

// Reads and parses the rule text of identifier `id` into items, the names filtered by what the
// host knows (its FNC and SUP items, its usable data items). An identifier that names nothing
// leaves items empty and succeeds; a failed read, a reply that is no zero-ended text or a text
// outside the grammar fails.
bool LoadRuleText(CModuleInstance& inst, uint32_t id, const std::vector<std::string>& keywords,
                  RuleItems& items);

// Sends one scalar data item to the connected machine when neither sync flag holds it back.
// `knownId` spares the identifier request.
void SendDataItem(CModuleInstance& inst, const std::string& name, std::optional<int32_t> knownId);
