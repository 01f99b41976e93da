#include "JsonReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace host
{

void JsonReader::Fail(const std::string& field, const std::string& message) const
{
    throw FileError(where_ + ": field '" + field + "': " + message);
}

void JsonReader::OnlyFields(const std::vector<std::string>& known) const
{
    if (!node_.is_object())
        throw FileError(where_ + ": expected an object");
    for (const auto& [key, value] : node_.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            Fail(key, "unknown field");
}

int64_t JsonReader::Number(const std::string& field, const nlohmann::json& value, int64_t min,
                           int64_t max) const
{
    int64_t number = 0;
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        Fail(field, "number " + value.dump() + " out of range");
    if (value.is_number_integer())
        number = value.get<int64_t>();
    else if (value.is_string())
    {
        const std::string text = value.get<std::string>();
        char* end = nullptr;
        errno = 0;
        number = std::strtoll(text.c_str(), &end, 0);
        if (text.empty() || *end != '\0')
            Fail(field, "expected a number, got \"" + text + "\"");
        if (errno == ERANGE)
            Fail(field, "number \"" + text + "\" out of range");
    }
    else if (value.is_number())
        Fail(field, "expected a whole number, got " + value.dump());
    else
        Fail(field, "expected a number");
    if (number < min || number > max)
        Fail(field, "number " + std::to_string(number) + " out of range [" + std::to_string(min) + ", " +
                        std::to_string(max) + "]");
    return number;
}

int32_t JsonReader::Int(const std::string& field) const
{
    // Words such as flags read naturally in hexadecimal up to 0xFFFFFFFF.
    return static_cast<int32_t>(Number(field, node_.at(field), INT32_MIN, UINT32_MAX));
}

bool JsonReader::Flag(const std::string& field) const
{
    const nlohmann::json& value = node_.at(field);
    if (value.is_boolean())
        return value.get<bool>();
    return Number(field, value, 0, 1) != 0;
}

// The host's texts are single-byte (Windows-1252) and zero-ended; the file is UTF-8.
std::string JsonReader::HostText(const std::string& field, const std::string& utf8) const
{
    std::string text;
    for (size_t i = 0; i < utf8.size(); ++i)
    {
        auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte == 0)
            Fail(field, "a text holds a zero byte");
        if (byte < 0x80)
        {
            text.push_back(static_cast<char>(byte));
            continue;
        }
        if ((byte & 0xE0) != 0xC0 || i + 1 >= utf8.size() || byte > 0xC3)
            Fail(field, "a text holds a character the host's code page lacks");
        auto next = static_cast<unsigned char>(utf8[++i]);
        text.push_back(static_cast<char>(((byte & 0x1F) << 6) | (next & 0x3F)));
    }
    return text;
}

std::string JsonReader::Text(const std::string& field) const
{
    const nlohmann::json& value = node_.at(field);
    if (!value.is_string())
        Fail(field, "expected a text");
    return HostText(field, value.get<std::string>());
}

std::vector<std::string> JsonReader::Texts(const std::string& field) const
{
    const nlohmann::json& value = node_.at(field);
    if (!value.is_array())
        Fail(field, "expected an array of texts");
    std::vector<std::string> texts;
    for (const nlohmann::json& text : value)
    {
        if (!text.is_string())
            Fail(field, "expected an array of texts");
        texts.push_back(HostText(field, text.get<std::string>()));
    }
    return texts;
}

} // namespace host
