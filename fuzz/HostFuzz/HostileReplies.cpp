#include "HostileReplies.h"

#include "host/Abi.h"

#include <array>
#include <cstring>
#include <limits>

namespace hostfuzz
{

namespace
{

// Reply byte: below kAsModel the model's answer, then bent, failed, or shaped from the stream.
constexpr uint8_t kAsModel = 144;
constexpr uint8_t kBent = 208;
constexpr uint8_t kFailed = 232;

constexpr std::array<int32_t, 8> kFailures{host::HOST_ERR_DATA,
                                           host::HOST_ERR_TARGET,
                                           host::HOST_ERR_ACTION,
                                           host::HOST_ERR_RIGHTS,
                                           host::HOST_ERR_TRANSFER,
                                           host::HOST_ERR_INTERNAL,
                                           6,
                                           host::SAVE_REFUSED};

constexpr size_t kMaxReply = 512;

template <class Word>
void AddToWord(std::vector<uint8_t>& bytes, Word delta)
{
    if (bytes.size() < sizeof(Word))
        return;
    Word word;
    std::memcpy(&word, bytes.data(), sizeof word);
    word = static_cast<Word>(word + delta);
    std::memcpy(bytes.data(), &word, sizeof word);
}

// A size word off by a little: one or two words more or less, or twice as much.
template <class Word>
Word SizeDelta(uint8_t pick, const std::vector<uint8_t>& bytes)
{
    constexpr std::array<int, 5> kDeltas{2, -2, 4, -4, 0};
    const int delta = kDeltas[pick % kDeltas.size()];
    if (delta != 0 || bytes.size() < sizeof(Word))
        return static_cast<Word>(delta);
    Word word;
    std::memcpy(&word, bytes.data(), sizeof word);
    return word;
}

host::Block Words16(std::vector<uint16_t> words, uint16_t sizeWord)
{
    words.insert(words.begin(), sizeWord);
    return host::Block::Words16(words);
}

} // namespace

void HostileReplies::operator()(const host::Request&, int32_t& result, host::Block& reply)
{
    if (quiet)
        return;
    const uint8_t pick = replies_.Byte();
    if (pick < kAsModel)
        return;
    if (pick < kBent)
    {
        if (result == host::HOST_OK)
            Bend(reply);
        return;
    }
    if (pick < kFailed)
    {
        result = kFailures[pick % kFailures.size()];
        return;
    }
    result = host::HOST_OK;
    reply = Shaped();
}

// The model's reply, nearly right.
void HostileReplies::Bend(host::Block& reply)
{
    if (reply.IsInt())
        return BendInteger(reply);
    std::vector<uint8_t>& bytes = reply.bytes;
    const uint8_t how = replies_.Byte();
    switch (how % 8)
    {
    case 0: // one byte short: a text without its terminator, an array with half a word
        if (!bytes.empty())
            bytes.pop_back();
        break;
    case 1: // a 16-bit size word that is not the size
        AddToWord<uint16_t>(bytes, SizeDelta<uint16_t>(how / 8, bytes));
        break;
    case 2: // a 32-bit size word that is not the size
        AddToWord<uint32_t>(bytes, SizeDelta<uint32_t>(how / 8, bytes));
        break;
    case 3: // one word short
        bytes.resize(bytes.size() >= 2 ? bytes.size() - 2 : 0);
        break;
    case 4: // a few bytes more
    {
        const std::vector<uint8_t> more = replies_.Bytes(1 + how / 8 % 8);
        bytes.insert(bytes.end(), more.begin(), more.end());
        break;
    }
    case 5: // an integer where a block is due
        reply = host::Block::Int(static_cast<int32_t>(replies_.Dword()));
        return;
    case 6: // the size stays, the data is null
        reply.null = true;
        reply.bytes.clear();
        if (reply.size == 0)
            reply.size = -1;
        return;
    case 7: // one byte changed
        if (!bytes.empty())
            bytes[replies_.Byte() % bytes.size()] = replies_.Byte();
        break;
    }
    reply = host::Block::Raw(std::move(bytes));
}

void HostileReplies::BendInteger(host::Block& reply)
{
    const uint8_t how = replies_.Byte();
    switch (how % 6)
    {
    case 0: // one more or one less, wrapping as the host's own arithmetic would
        reply.integer = static_cast<int32_t>(static_cast<uint32_t>(reply.integer) + 1u);
        return;
    case 1:
        reply.integer = static_cast<int32_t>(static_cast<uint32_t>(reply.integer) - 1u);
        return;
    case 2:
        reply.integer = -1;
        return;
    case 3:
        reply.integer = std::numeric_limits<int32_t>::min();
        return;
    case 4: // a 4-byte block where an integer is due
    {
        std::vector<uint8_t> bytes(4);
        std::memcpy(bytes.data(), &reply.integer, 4);
        reply = host::Block::Raw(std::move(bytes));
        return;
    }
    case 5:
        reply.integer = static_cast<int32_t>(replies_.Dword());
        return;
    }
}

// A reply of any shape, from the stream alone.
host::Block HostileReplies::Shaped()
{
    const uint8_t shape = replies_.Byte();
    const size_t count = replies_.Byte();
    switch (shape % 9)
    {
    case 0:
        return host::Block::Int(static_cast<int32_t>(replies_.Dword()));
    case 1: // a text
    {
        const std::vector<uint8_t> text = replies_.Bytes(count % 64);
        return host::Block::Text(std::string(text.begin(), text.end()));
    }
    case 2: // a text without its terminator
        return host::Block::Raw(replies_.Bytes(1 + count % 64));
    case 3: // a 16-bit table with its size word
    {
        std::vector<uint16_t> words(count % 64);
        for (uint16_t& word : words)
            word = replies_.Word();
        return Words16(words, static_cast<uint16_t>(2 * (words.size() + 1)));
    }
    case 4: // a 16-bit table whose size word says anything
    {
        std::vector<uint16_t> words(count % 64);
        for (uint16_t& word : words)
            word = replies_.Word();
        return Words16(words, replies_.Word());
    }
    case 5: // a 32-bit table with its size word
    {
        std::vector<uint32_t> words(1 + count % 32);
        for (size_t i = 1; i < words.size(); ++i)
            words[i] = replies_.Dword();
        words[0] = static_cast<uint32_t>(4 * words.size());
        return host::Block::Words32(words);
    }
    case 6:
        return host::Block::Raw(replies_.Bytes(count * 2 % kMaxReply));
    case 7: // an 8-byte record
    {
        std::vector<uint8_t> record = replies_.Bytes(8);
        record.resize(8);
        return host::Block::Raw(std::move(record));
    }
    case 8: // a 12-byte record
    {
        std::vector<uint8_t> record = replies_.Bytes(12);
        record.resize(12);
        return host::Block::Raw(std::move(record));
    }
    }
    return host::Block::None();
}

} // namespace hostfuzz
