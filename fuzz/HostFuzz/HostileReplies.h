#pragma once

// The fuzzing host's answers: each request's result and reply come from the replies stream.
// Most stay as the Calibset model answers them, many are bent only a little (a text one byte
// short, a size word off by one word), some fail, some are shaped from the stream alone.

#include "Streams.h"

#include "host/Request.h"

#include <cstdint>

namespace hostfuzz
{

class HostileReplies
{
public:
    explicit HostileReplies(Stream& replies) : replies_(replies) {}

    // The host's bend hook (host::Faults::bend).
    void operator()(const host::Request& request, int32_t& result, host::Block& reply);

    // While quiet, every request is answered as the model answers it.
    bool quiet = false;

private:
    void Bend(host::Block& reply);
    void BendInteger(host::Block& reply);
    host::Block Shaped();

    Stream& replies_;
};

} // namespace hostfuzz
