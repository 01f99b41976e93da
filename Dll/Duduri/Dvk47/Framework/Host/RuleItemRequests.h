#pragma once

#include "Framework/Host/HostAbi.h"
#include "Framework/Text/RuleText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CModuleInstance;

// The name keywords of a module's rule texts: FNC, SUP and DAT, or DAT alone.
enum class RuleNames
{
    All,
    DataOnly,
};

// Parses a rule text as the host's read of it answered, taking the reply's data over: it is freed
// before the parse returns, whatever the outcome. A reply without data holds no rules; one that
// is no zero-ended text (an integer, an empty or unterminated block) or a text outside the
// grammar fails with items empty. The names are filtered by what the host knows, as below; new
// items' conditions start from `defaults` (ParseRuleTokens).
bool ParseRuleText(CModuleInstance& inst, HostBuffer& reply, const std::vector<std::string>& keywords,
                   RuleItems& items, const std::vector<uint32_t>& defaults = {},
                   RuleNames names = RuleNames::All);

// Reads and parses the rule text of identifier `id` into items, the names filtered by what the
// host knows (its FNC and SUP items, its usable data items). An identifier that names nothing
// leaves items empty and succeeds; a failed read, a reply that is no zero-ended text or a text
// outside the grammar fails. New items' conditions start from `defaults` (ParseRuleTokens).
bool LoadRuleText(CModuleInstance& inst, uint32_t id, const std::vector<std::string>& keywords,
                  RuleItems& items, const std::vector<uint32_t>& defaults = {},
                  RuleNames names = RuleNames::All);

// Makes the names of one rule item available (1) or not (0): its host functions, then its
// supplementary items, then its data items' active flags. A failure is reported and the rest go on.
void ApplyRuleItem(CModuleInstance& inst, const CRuleItem& item, int32_t value);

// Sends one scalar data item to the connected machine when neither sync flag holds it back.
// `knownId` spares the identifier request.
void SendDataItem(CModuleInstance& inst, const std::string& name, std::optional<int32_t> knownId);
// At a disconnection: sends the table when both sync flags are set (a flag that cannot be read
// counts as set).
void SendOnDisconnection(CModuleInstance& inst, const std::string& name);
