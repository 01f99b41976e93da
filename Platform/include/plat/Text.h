#pragma once

#include <string>
#include <string_view>

namespace plat
{

// Narrow texts are Windows-1252 bytes (the host's code page); wide texts are UTF-32 code points.
// Every byte converts, including the five the code page leaves undefined (kept as U+0081 etc.).
std::wstring AnsiToWide(std::string_view text);

// Characters the code page cannot carry become '?'.
std::string WideToAnsi(std::wstring_view text);

// Upper-cases letters of ASCII and of the Latin-1 and Windows-1252 ranges ("é" -> "É");
// everything else is kept.
std::wstring ToUpper(std::wstring_view text);

} // namespace plat
