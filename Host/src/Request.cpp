#include "host/Request.h"

#include "host/Abi.h"

#include <cstdio>
#include <cstring>

namespace host
{

namespace
{

template <class Word>
std::vector<uint8_t> BytesOf(const std::vector<Word>& words)
{
    std::vector<uint8_t> bytes(words.size() * sizeof(Word));
    if (!words.empty())
        std::memcpy(bytes.data(), words.data(), bytes.size());
    return bytes;
}

// The whole words the bytes hold; a trailing part word is left out.
template <class Word>
std::vector<Word> WordsOf(const std::vector<uint8_t>& bytes)
{
    std::vector<Word> words(bytes.size() / sizeof(Word));
    if (!words.empty())
        std::memcpy(words.data(), bytes.data(), words.size() * sizeof(Word));
    return words;
}

} // namespace

Block Block::Raw(std::vector<uint8_t> bytes)
{
    Block block;
    block.size = static_cast<int32_t>(bytes.size());
    block.null = bytes.empty();
    block.bytes = std::move(bytes);
    return block;
}

Block Block::Text(const std::string& text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return Raw(std::move(bytes));
}

Block Block::List(const std::vector<std::string>& texts)
{
    std::vector<uint8_t> bytes;
    for (const std::string& text : texts)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
    }
    return Raw(std::move(bytes));
}

Block Block::Words16(const std::vector<uint16_t>& words)
{
    return Raw(BytesOf(words));
}

Block Block::Words32(const std::vector<uint32_t>& words)
{
    return Raw(BytesOf(words));
}

std::string Block::AsText() const
{
    std::string text;
    for (uint8_t byte : bytes)
    {
        if (byte == 0)
            break;
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

std::vector<std::string> Block::AsList() const
{
    std::vector<std::string> texts;
    std::string current;
    for (uint8_t byte : bytes)
    {
        if (byte != 0)
        {
            current.push_back(static_cast<char>(byte));
            continue;
        }
        texts.push_back(current);
        current.clear();
    }
    return texts;
}

std::vector<uint16_t> Block::AsWords16() const
{
    return WordsOf<uint16_t>(bytes);
}

std::vector<uint32_t> Block::AsWords32() const
{
    return WordsOf<uint32_t>(bytes);
}

namespace
{

bool Printable(const std::vector<uint8_t>& bytes)
{
    for (uint8_t byte : bytes)
        if (byte != 0 && (byte < 0x20 || byte == 0x7F))
            return false;
    return true;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string DescribeBytes(const std::vector<uint8_t>& bytes)
{
    constexpr size_t kShown = 16;
    std::string out = "bytes[" + std::to_string(bytes.size()) + "]";
    char hex[4];
    for (size_t i = 0; i < bytes.size() && i < kShown; ++i)
    {
        std::snprintf(hex, sizeof hex, " %02x", bytes[i]);
        out += hex;
    }
    if (bytes.size() > kShown)
        out += " ...";
    return out;
}

} // namespace

std::string Describe(const Block& block)
{
    if (block.size == 0 && block.null)
        return "-";
    if (block.null)
        return "null[" + std::to_string(block.size) + "]";
    if (block.size == -1)
        return "int " + std::to_string(block.integer);
    if (block.size < 0)
        return "size " + std::to_string(block.size);
    if (!block.IsText() || !Printable(block.bytes))
        return DescribeBytes(block.bytes);
    std::vector<std::string> texts = block.AsList();
    if (texts.size() == 1)
        return "text " + Quoted(texts[0]);
    std::string out = "list [";
    for (size_t i = 0; i < texts.size(); ++i)
        out += (i ? ", " : "") + Quoted(texts[i]);
    return out + "]";
}

std::string Describe(const Request& request, bool withReply)
{
    std::string line = RequestName(request.code) + " #" + std::to_string(request.index) + " '" +
                       request.name + "' " + Describe(request.payload) + " -> " +
                       std::to_string(request.result);
    if (withReply && request.result == HOST_OK)
        line += " " + Describe(request.reply);
    return line;
}

std::vector<Request> RequestLog::Of(int32_t code) const
{
    std::vector<Request> found;
    for (const Request& request : requests_)
        if (request.code == code)
            found.push_back(request);
    return found;
}

std::vector<Request> RequestLog::Of(int32_t code, const std::string& name) const
{
    std::vector<Request> found;
    for (const Request& request : requests_)
        if (request.code == code && request.name == name)
            found.push_back(request);
    return found;
}

std::vector<int32_t> RequestLog::Codes() const
{
    std::vector<int32_t> codes;
    for (const Request& request : requests_)
        codes.push_back(request.code);
    return codes;
}

size_t RequestLog::Open(Request request)
{
    if (!enabled)
        return requests_.size();
    requests_.push_back(std::move(request));
    return requests_.size() - 1;
}

} // namespace host
