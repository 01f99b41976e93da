#include "host/Host.h"

#include <cstring>
#include <exception>

namespace host
{

namespace
{

// The bytes a payload's size says it holds.
size_t Claimed(const HostBuffer& buffer)
{
    if (!buffer.data)
        return 0;
    if (buffer.size == -1)
        return sizeof(int32_t);
    return buffer.size > 0 ? static_cast<size_t>(buffer.size) : 0;
}

// Copies what a buffer holds without trusting it: a negative size other than -1 and a null
// pointer are kept as they are, never read through. A payload claiming more than its block
// holds is copied as far as the block goes and marked short.
Block Copy(const HostBuffer& buffer, size_t available, bool& shortBlock)
{
    Block block;
    block.size = buffer.size;
    block.null = buffer.data == nullptr;
    shortBlock = Claimed(buffer) > available;
    const auto* bytes = static_cast<const uint8_t*>(buffer.data);
    if (block.null || shortBlock)
    {
        if (bytes)
            block.bytes.assign(bytes, bytes + available);
        return block;
    }
    if (buffer.size == -1)
        std::memcpy(&block.integer, buffer.data, sizeof block.integer);
    else if (buffer.size > 0)
        block.bytes.assign(bytes, bytes + buffer.size);
    return block;
}

std::string What(const char* kind, const Request& request, size_t position)
{
    return std::string(kind) + " of " + RequestName(request.code) + " '" + request.name + "' (request " +
           std::to_string(position) + ")";
}

} // namespace

int32_t Host::Handle(int32_t index, int32_t code, const char* name, HostBuffer* buffer)
{
    ++requestClock.count;
    if (!requestClock.timing)
        return Respond(index, code, name, buffer);
    TimedScope timed(requestClock, requestClock.inside, true);
    return Respond(index, code, name, buffer);
}

int32_t Host::Respond(int32_t index, int32_t code, const char* name, HostBuffer* buffer)
{
    Request request;
    request.index = index;
    request.code = code;
    request.name = name ? name : "";
    if (Module* module = CurrentModule())
    {
        request.module = module->Name();
        request.exportName = frames_.back().exportName;
    }
    bool shortBlock = false;
    if (buffer)
    {
        // A block of the module's own is read no further than it goes.
        bool known = buffer->data && ownership_->IsLive(buffer->data);
        size_t available = known ? ownership_->SizeOf(buffer->data) : Claimed(*buffer);
        request.payload = Copy(*buffer, available, shortBlock);
    }
    size_t position = log.Open(request);

    Reply reply{HOST_ERR_INTERNAL, {}};
    if (!buffer || !name)
        AddProblem(What("null buffer or name", request, position));
    else if (shortBlock)
    {
        AddProblem(What("payload", request, position) + " claims " + std::to_string(Claimed(*buffer)) +
                   " bytes, its block holds " + std::to_string(request.payload.bytes.size()));
        reply.result = HOST_ERR_DATA;
    }
    else if (std::optional<int32_t> failure = faults.TakeFailure(code, request.name))
        reply.result = *failure;
    else
    {
        try
        {
            reply = Answer(request);
        }
        catch (const std::exception& error)
        {
            AddProblem(What("host failure", request, position) + ": " + error.what());
            reply = {HOST_ERR_INTERNAL, {}};
        }
    }
    if (faults.bend && buffer && name && !shortBlock)
        faults.bend(request, reply.result, reply.block);
    if (reply.result == HOST_OK)
    {
        TakePayload(request, *buffer);
        if (std::optional<Malformation> how = faults.TakeMalformation(code, request.name))
            reply.block = Malformed(std::move(reply.block), *how);
        Place(reply.block, *buffer, What("reply", request, position));
    }

    Request& logged = log.enabled ? log.At(position) : request;
    logged.result = reply.result;
    logged.reply = reply.result == HOST_OK ? std::move(reply.block) : Block{};
    if (trace)
        Trace("request " + Describe(logged, traceReplies));
    if (frames_.empty())
        RunDeferred();
    return reply.result;
}

// On success the payload is the host's: it is disposed of here, as the host does once it has
// taken what it needs.
void Host::TakePayload(const Request& request, HostBuffer& buffer)
{
    if (!buffer.data)
        return;
    const std::string what = "payload of " + RequestName(request.code) + " '" + request.name + "'";
    if (ownership_->IsLive(buffer.data))
        ownership_->Dispose(buffer.data, what + ", kept by the host,");
    else
        AddProblem(what + " not allocated with HostAlloc");
    buffer = {0, nullptr};
}

void Host::Place(const Block& reply, HostBuffer& buffer, const std::string& what)
{
    buffer.size = reply.size;
    buffer.data = nullptr;
    if (reply.null)
        return;
    if (reply.size == -1)
    {
        buffer.data = ownership_->AllocateReply(sizeof reply.integer, what);
        std::memcpy(buffer.data, &reply.integer, sizeof reply.integer);
        return;
    }
    buffer.data = ownership_->AllocateReply(reply.bytes.size(), what);
    if (!reply.bytes.empty())
        std::memcpy(buffer.data, reply.bytes.data(), reply.bytes.size());
}

} // namespace host
