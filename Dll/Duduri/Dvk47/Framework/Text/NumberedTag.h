#pragma once

#include <optional>
#include <string>

// The tags modules put on the texts of numbered items: the hexadecimal number that follows the
// item name's first (or last) "_", plus one, in a printf format taking one unsigned ("(MD%u) ").
// None when the name has no "_" or no hexadecimal digit follows it. The number wraps at 32 bits,
// as the host's conversion does.
std::optional<std::string> NumberedTag(const std::string& name, const char* format, bool afterLastSeparator);
