#pragma once

#include "Framework/Text/TokenCursor.h"

#include <cstdint>
#include <functional>
#include <string>

class CModuleInstance;

// Turns one list item (a number, a user value name, an object name) into its value.
using ValueItemResolver = std::function<bool(const std::string& item, uint32_t& value)>;

// Parses the clause "= item|item|..." that follows the cursor's last token, OR-ing the items'
// values into `value`. An item that does not resolve fails the whole list with value 0. Then
// reads the token after the list into `token` and answers whether there was one (false at the
// end of the text, also after a good list).
bool ParseValueList(std::string& token, CTokenCursor& cursor, const ValueItemResolver& resolve,
                    uint32_t& value);

// An item of a value list: a number (decimal, or hexadecimal after "0x"), else a user value of
// the host, else the identifier of the Calibset object of that name. False, with value 0, when
// it is none of them.
bool ResolveValueItem(CModuleInstance& inst, const std::string& item, uint32_t& value);

// ParseValueList resolving its items with ResolveValueItem.
bool ParseValueList(std::string& token, CTokenCursor& cursor, CModuleInstance& inst, uint32_t& value);
