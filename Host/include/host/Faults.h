#pragma once

// Requests told to fail, or to answer with a reply of the wrong shape.

#include "host/Request.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host
{

enum class Malformation
{
    NullData,      // the reply's size stays, its data is null
    NoTerminator,  // a text whose last byte is not zero
    WrongSizeWord, // an array whose first word is not its byte size
    ExtraBytes,    // four more bytes than due (12 where 8 are due)
    NotInteger,    // a 4-byte block where one integer is due, one integer where a block is due
};

// Which requests a fault hits: one code, optionally one object name; once or every time.
struct FaultScope
{
    std::optional<std::string> name;
    bool once = false;
};

class Faults
{
public:
    void Fail(int32_t code, int32_t result, FaultScope scope = {});
    void Malform(int32_t code, Malformation how, FaultScope scope = {});
    void Clear() { faults_.clear(); }

    // When set, every answered request's result and reply pass through it last, after the model
    // and the faults above (a fuzzer bends them from its input). A reply only goes out with
    // HOST_OK.
    std::function<void(const Request& request, int32_t& result, Block& reply)> bend;

    // The result a request must fail with, if any (a once fault is used up).
    std::optional<int32_t> TakeFailure(int32_t code, const std::string& name);
    std::optional<Malformation> TakeMalformation(int32_t code, const std::string& name);

private:
    struct Fault
    {
        int32_t code;
        FaultScope scope;
        std::optional<int32_t> result;
        std::optional<Malformation> how;
    };
    std::optional<Fault> Take(int32_t code, const std::string& name, bool failure);

    std::vector<Fault> faults_;
};

// The reply bent into the wrong shape.
Block Malformed(Block reply, Malformation how);

} // namespace host
