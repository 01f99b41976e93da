#pragma once

// The fuzz input as three streams read apart, so a change in one leaves the others in step: the
// call script, the host's replies and the user's answers. A stream that has run out reads zeros,
// which mean "as the model answers" for a reply and "the default" for the user.
//
// Layout: module byte, script length (16 bits), replies length (16 bits), the script, the
// replies, and the user's answers to the end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hostfuzz
{

class Stream
{
public:
    Stream() = default;
    Stream(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return position_ >= size_; }
    uint8_t Byte();
    uint16_t Word();
    uint32_t Dword();
    // Up to n bytes, fewer where the stream ends.
    std::vector<uint8_t> Bytes(size_t n);
    // A length byte (below limit) and that many bytes.
    std::string Text(size_t limit);

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t position_ = 0;
};

struct FuzzInput
{
    uint8_t module = 0;
    Stream script;
    Stream replies;
    Stream user;

    static FuzzInput Split(const uint8_t* data, size_t size);
    // The bytes that split into these streams (for the seed corpus).
    static std::vector<uint8_t> Join(uint8_t module, const std::vector<uint8_t>& script,
                                     const std::vector<uint8_t>& replies, const std::vector<uint8_t>& user);
};

} // namespace hostfuzz
