#pragma once

// What crossed the boundary in one request, copied so that the log outlives the blocks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host
{

// A copy of a HostBuffer's content: size as it stood, whether data was null, the integer
// (size -1) or the bytes (positive size).
struct Block
{
    int32_t size = 0;
    bool null = true;
    int32_t integer = 0;
    std::vector<uint8_t> bytes;

    static Block None() { return {}; }
    static Block Int(int32_t value) { return {-1, false, value, {}}; }
    static Block Raw(std::vector<uint8_t> bytes);
    static Block Text(const std::string& text);               // with its zero byte
    static Block List(const std::vector<std::string>& texts); // each with its zero byte
    static Block Words16(const std::vector<uint16_t>& words);
    static Block Words32(const std::vector<uint32_t>& words);

    bool IsInt() const { return size == -1 && !null; }
    // A zero-ended text or text list: positive size, last byte zero.
    bool IsText() const { return size > 0 && !null && !bytes.empty() && bytes.back() == 0; }
    std::string AsText() const;              // up to the first zero byte
    std::vector<std::string> AsList() const; // one entry per zero byte
    std::vector<uint16_t> AsWords16() const; // whole words only
    std::vector<uint32_t> AsWords32() const;

    bool operator==(const Block&) const = default;
};

// "-", "int 5", "text \"ABC\"", "list [\"A\", \"B\"]", "bytes[6] 06 00 ...", "null[-1]".
std::string Describe(const Block& block);

struct Request
{
    int32_t index = 0;
    int32_t code = 0;
    std::string name;
    Block payload;
    int32_t result = 0;
    Block reply;
    std::string module;     // the module whose export was running, empty when none
    std::string exportName; // that export
};

// "ACT_READ_VALUE #8 'TAB_X' - -> 0 bytes[6] 06 00 ..." and its like: one line per request,
// the reply shown when withReply is set.
std::string Describe(const Request& request, bool withReply = true);

class RequestLog
{
public:
    // Off, nothing is kept (a benchmark's long runs); the requests are still answered.
    bool enabled = true;

    const std::vector<Request>& All() const { return requests_; }
    std::vector<Request> Of(int32_t code) const;
    std::vector<Request> Of(int32_t code, const std::string& name) const;
    size_t Count(int32_t code) const { return Of(code).size(); }
    // The codes in order, for asserting on a sequence.
    std::vector<int32_t> Codes() const;
    void Clear() { requests_.clear(); }

    // Keeps the request while enabled; answers its position either way.
    size_t Open(Request request);
    Request& At(size_t position) { return requests_.at(position); }

private:
    std::vector<Request> requests_;
};

} // namespace host
