#include "Framework/Host/HostCall.h"

#include "Framework/Protocol/ModuleApp.h"

#include "plat/Memory.h"

#include <cstring>

namespace
{

// What the host still waits for from a muted slot: the end of its action and a save's verdict.
bool AnswersTheHost(RequestCode code)
{
    return code == ACT_END_ACTION || code == ACT_SET_SAVE_STATUS;
}

} // namespace

int32_t CallHost(const CModuleApp* app, int32_t index, RequestCode code, const std::string& name,
                 HostBuffer& buffer)
{
    if (!app || !app->actionDll)
        return HOST_ERR_INTERNAL;
    if (app->Muted(static_cast<uint32_t>(index)) && !AnswersTheHost(code))
        return HOST_ERR_INTERNAL;
    return app->actionDll(index, code, name.c_str(), &buffer);
}

void FreeData(HostBuffer& buffer) noexcept
{
    plat::HostFree(buffer.data);
    buffer.data = nullptr;
    buffer.size = 0;
}

HostBuffer IntPayload(int32_t value)
{
    void* data = plat::HostAlloc(sizeof value);
    std::memcpy(data, &value, sizeof value);
    return HostBuffer{-1, data};
}

HostBuffer BytesPayload(const void* bytes, std::size_t count)
{
    if (count == 0)
        return HostBuffer{};
    void* data = plat::HostAlloc(count);
    std::memcpy(data, bytes, count);
    return HostBuffer{static_cast<int32_t>(count), data};
}

HostBuffer TextPayload(const std::string& text)
{
    return BytesPayload(text.c_str(), text.size() + 1);
}

HostBuffer TextListPayload(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
    {
        joined += text;
        joined += '\0';
    }
    return BytesPayload(joined.data(), joined.size());
}

HostBuffer Words16Payload(const std::vector<uint16_t>& words)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(words.size() * 2);
    for (uint16_t word : words)
    {
        bytes.push_back(static_cast<uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<uint8_t>(word >> 8));
    }
    return BytesPayload(bytes.data(), bytes.size());
}

HostBuffer RecordPayload(std::initializer_list<uint32_t> words)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(words.size() * 4);
    for (uint32_t word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(word >> shift));
    return BytesPayload(bytes.data(), bytes.size());
}

namespace
{

const uint8_t* Bytes(const HostBuffer& reply)
{
    return static_cast<const uint8_t*>(reply.data);
}

uint16_t Word16At(const HostBuffer& reply, std::size_t offset)
{
    const uint8_t* b = Bytes(reply) + offset;
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t Word32At(const HostBuffer& reply, std::size_t offset)
{
    const uint8_t* b = Bytes(reply) + offset;
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

} // namespace

bool IsIntReply(const HostBuffer& reply)
{
    return reply.data && reply.size == -1;
}

bool IsTextReply(const HostBuffer& reply)
{
    return reply.data && reply.size > 0 && Bytes(reply)[reply.size - 1] == 0;
}

bool IsWords16Reply(const HostBuffer& reply)
{
    return reply.data && reply.size > 0 && reply.size % 2 == 0 &&
           Word16At(reply, 0) == static_cast<uint32_t>(reply.size);
}

bool IsWords32Reply(const HostBuffer& reply)
{
    return reply.data && reply.size > 0 && reply.size % 4 == 0 &&
           Word32At(reply, 0) == static_cast<uint32_t>(reply.size);
}

bool IsRecord8Reply(const HostBuffer& reply)
{
    return reply.data && reply.size == 8;
}

int32_t ReplyInt(const HostBuffer& reply)
{
    int32_t value = 0;
    std::memcpy(&value, reply.data, sizeof value);
    return value;
}

std::string ReplyText(const HostBuffer& reply)
{
    return std::string(reinterpret_cast<const char*>(Bytes(reply)));
}

std::vector<std::string> ReplyTextList(const HostBuffer& reply)
{
    std::vector<std::string> texts;
    std::string current;
    for (int32_t i = 0; i < reply.size; ++i)
    {
        const char c = static_cast<char>(Bytes(reply)[i]);
        if (c != '\0')
        {
            current += c;
            continue;
        }
        texts.push_back(current);
        current.clear();
    }
    return texts;
}

std::vector<uint16_t> ReplyWords16(const HostBuffer& reply)
{
    std::vector<uint16_t> words(static_cast<std::size_t>(reply.size) / 2);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = Word16At(reply, i * 2);
    return words;
}

std::vector<uint32_t> ReplyWords32(const HostBuffer& reply)
{
    std::vector<uint32_t> words(static_cast<std::size_t>(reply.size) / 4);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = Word32At(reply, i * 4);
    return words;
}

int32_t ReplyWordAt(const HostBuffer& reply, std::size_t offset)
{
    return static_cast<int32_t>(Word32At(reply, offset));
}
