#include "host/JsonFile.h"

#include "host/CalibsetFile.h"

#include <fstream>
#include <vector>

namespace host
{

namespace
{

using nlohmann::json;

// The fields around the parser's position, for errors the parser itself does not place.
class FieldPath
{
public:
    void Key(int depth, const std::string& key)
    {
        keys_.resize(static_cast<size_t>(depth - 1));
        keys_.push_back(key);
    }
    void End(int depth)
    {
        if (keys_.size() > static_cast<size_t>(depth))
            keys_.resize(static_cast<size_t>(depth));
    }
    std::string Where() const
    {
        std::string path;
        for (const std::string& key : keys_)
            if (!key.empty()) // an array's level
                path += (path.empty() ? "" : ".") + key;
        return path.empty() ? "" : ": field '" + path + "'";
    }

private:
    std::vector<std::string> keys_;
};

// nlohmann's message without its "[json.exception...] " prefix.
std::string Reason(const json::exception& error)
{
    const std::string what = error.what();
    const size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

} // namespace

std::string ReadJsonFile(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status))
        throw FileError(file.string() + ": cannot be read");
    if (!std::filesystem::is_regular_file(status))
        throw FileError(file.string() + ": not a regular file");
    const std::string tooLarge =
        file.string() + ": larger than " + std::to_string(kMaxJsonFileBytes >> 20) + " MiB";
    if (std::filesystem::file_size(file, error) > kMaxJsonFileBytes)
        throw FileError(tooLarge);
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw FileError(file.string() + ": cannot be read");
    // Read one byte past the limit, so a file that grew since its size was asked is refused too.
    std::string text(kMaxJsonFileBytes + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (stream.bad())
        throw FileError(file.string() + ": cannot be read");
    if (static_cast<std::uintmax_t>(stream.gcount()) > kMaxJsonFileBytes)
        throw FileError(tooLarge);
    text.resize(static_cast<size_t>(stream.gcount()));
    return text;
}

json ParseJson(const std::string& text, const std::string& source)
{
    FieldPath path;
    auto watch = [&](int depth, json::parse_event_t event, json& parsed)
    {
        using Event = json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxJsonDepth)
            throw FileError(source + path.Where() + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                            " levels");
        if (event == Event::key)
            path.Key(depth, parsed.get<std::string>());
        else if (event == Event::object_end || event == Event::array_end)
            path.End(depth);
        return true;
    };
    try
    {
        return json::parse(text, watch);
    }
    catch (const json::parse_error& error)
    {
        throw FileError(source + ": not valid JSON: " + error.what());
    }
    catch (const json::exception& error)
    {
        throw FileError(source + path.Where() + ": " + Reason(error));
    }
}

} // namespace host
