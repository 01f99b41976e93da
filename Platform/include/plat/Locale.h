#pragma once

#include <cstdint>

namespace plat
{

// The locale information of one locale id into buffer (size characters, terminator counted).
// Knows LOCALE_SABBREVLANGNAME ("ENU" for 1033, "FRA" for 1036, "DEU" for 1031, ...). Returns
// the characters written including the terminator; with size 0 the characters needed; 0 when
// the locale or the type is unknown, the buffer is too small, or lookups are made to fail.
int GetLocaleInfo(uint32_t locale, uint32_t type, wchar_t* buffer, int size);

// For tests: makes every locale lookup fail (answer 0) until called again with false.
void SetLocaleLookupsFail(bool fail);

} // namespace plat
