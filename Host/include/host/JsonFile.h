#pragma once

// The JSON files a person names to pelmora-sim (Calibsets, scenarios). What a file can make the
// host do is bounded before and while it is parsed: a regular file of at most kMaxJsonFileBytes,
// nested at most kMaxJsonDepth deep, every error naming the file and, where the parser stopped
// inside one, the field.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace host
{

inline constexpr std::uintmax_t kMaxJsonFileBytes = 64u << 20;
inline constexpr int kMaxJsonDepth = 100;

// The file's bytes; throws FileError for a missing, unreadable, non-regular or too large file.
std::string ReadJsonFile(const std::filesystem::path& file);
// Throws FileError for a text that is not JSON, nests too deep or holds a number too large.
nlohmann::json ParseJson(const std::string& text, const std::string& source);

} // namespace host
