#include "Streams.h"

#include <algorithm>

namespace hostfuzz
{

uint8_t Stream::Byte()
{
    return Empty() ? 0 : data_[position_++];
}

uint16_t Stream::Word()
{
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | Byte() << 8);
}

uint32_t Stream::Dword()
{
    const uint32_t low = Word();
    return low | static_cast<uint32_t>(Word()) << 16;
}

std::vector<uint8_t> Stream::Bytes(size_t n)
{
    const size_t taken = std::min(n, size_ - std::min(position_, size_));
    std::vector<uint8_t> bytes(data_ + position_, data_ + position_ + taken);
    position_ += taken;
    return bytes;
}

std::string Stream::Text(size_t limit)
{
    const std::vector<uint8_t> bytes = Bytes(Byte() % limit);
    return std::string(bytes.begin(), bytes.end());
}

namespace
{

// The next part of the input, as long as its length says or as far as the input goes.
Stream Part(const uint8_t*& data, size_t& size, size_t length)
{
    const size_t taken = std::min(length, size);
    Stream part(data, taken);
    data += taken;
    size -= taken;
    return part;
}

} // namespace

FuzzInput FuzzInput::Split(const uint8_t* data, size_t size)
{
    Stream header(data, std::min<size_t>(size, 5));
    FuzzInput input;
    input.module = header.Byte();
    const uint16_t scriptLength = header.Word();
    const uint16_t repliesLength = header.Word();
    const size_t headerSize = std::min<size_t>(size, 5);
    data += headerSize;
    size -= headerSize;
    input.script = Part(data, size, scriptLength);
    input.replies = Part(data, size, repliesLength);
    input.user = Part(data, size, size);
    return input;
}

std::vector<uint8_t> FuzzInput::Join(uint8_t module, const std::vector<uint8_t>& script,
                                     const std::vector<uint8_t>& replies, const std::vector<uint8_t>& user)
{
    std::vector<uint8_t> bytes{module, static_cast<uint8_t>(script.size()),
                               static_cast<uint8_t>(script.size() >> 8), static_cast<uint8_t>(replies.size()),
                               static_cast<uint8_t>(replies.size() >> 8)};
    bytes.insert(bytes.end(), script.begin(), script.end());
    bytes.insert(bytes.end(), replies.begin(), replies.end());
    bytes.insert(bytes.end(), user.begin(), user.end());
    return bytes;
}

} // namespace hostfuzz
