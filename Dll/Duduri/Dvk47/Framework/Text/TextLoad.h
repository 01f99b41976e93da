#pragma once

#include <cstdint>
#include <string>

// Texts of the module's string table, through its current resources (the French resource
// library once the handshake loaded it). An id without entry gives an empty text.
std::wstring LoadTextW(uint32_t id);

// The same text in the host's code page.
std::string LoadTextA(uint32_t id);

// The text of id with the text of insertId put in place of its "%1"; insertId 0 inserts
// nothing and gives LoadTextW(id).
std::wstring LoadTextWithInsert(uint32_t id, uint32_t insertId);
