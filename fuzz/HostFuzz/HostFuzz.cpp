// Plays the host against one module library from the fuzz input: the input decides every
// request's result and reply, the exports called and the user's answers (Streams.h). After the
// script the driver ends what is left open with the host answering as its model; any ownership
// fault the host saw (a reply not freed or freed twice, a failed request's payload kept) is a
// finding, as are the sanitizers' and a call outlasting its bound.
//
// PELMORA_FUZZ_MODULE names the one module to play against; without it the input's first byte
// picks one of the table. PELMORA_FUZZ_TRACE prints the host's transcript of each input.
#include "CallDriver.h"
#include "FuzzUser.h"
#include "HostileReplies.h"
#include "ModuleTable.h"
#include "Streams.h"

#include "host/CalibsetFile.h"
#include "host/Host.h"

#include <plat/Record.h>
#include <plat/User.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <exception>
#include <filesystem>
#include <vector>

namespace
{

struct Prepared
{
    const hostfuzz::FuzzModule* entry;
    host::Calibset calibset;
};

std::vector<Prepared>& Modules()
{
    static std::vector<Prepared> modules;
    return modules;
}

[[noreturn]] void Refuse(const std::string& why)
{
    std::fprintf(stderr, "HostFuzz: %s\n", why.c_str());
    std::exit(2);
}

// The library stays loaded for the whole run, so its coverage counters stay where the fuzzer
// registered them; each input's host loads and unloads it again around that.
void Prepare(const hostfuzz::FuzzModule& entry)
{
    const std::filesystem::path library = host::BinDir() / (entry.library + ".so");
    if (!dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL))
        Refuse("cannot load " + library.string() + ": " + dlerror());
    try
    {
        Modules().push_back(
            {&entry, host::LoadCalibset(std::filesystem::path(PELMORA_FUZZ_CALIBSETS) / entry.calibset)});
    }
    catch (const std::exception& error)
    {
        Refuse(error.what());
    }
}

void Play(const Prepared& prepared, hostfuzz::FuzzInput& input)
{
    host::Host session;
    session.log.enabled = false;
    if (std::getenv("PELMORA_FUZZ_TRACE"))
    {
        session.trace = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        session.traceReplies = true;
    }
    session.calibset = prepared.calibset;
    host::Module& module = session.Load(prepared.entry->library);
    hostfuzz::HostileReplies replies(input.replies);
    session.faults.bend = [&replies](const host::Request& request, int32_t& result, host::Block& reply)
    { replies(request, result, reply); };
    hostfuzz::CallDriver driver(session, module, *prepared.entry);
    hostfuzz::FuzzUser user(input.user, driver);
    plat::SetUser(&user);

    module.Handshake();
    driver.Run(input.script);
    replies.quiet = true;
    user.quiet = true;
    driver.Reset();

    plat::SetUser(&session.user);
    // The platform keeps what the user was shown for tests to read; a run of millions of
    // inputs must not keep it all.
    plat::Recorded() = {};
    const std::vector<std::string> problems = session.Finish();
    for (const std::string& problem : problems)
        std::fprintf(stderr, "host problem: %s\n", problem.c_str());
    if (!problems.empty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* only = std::getenv("PELMORA_FUZZ_MODULE"))
    {
        const hostfuzz::FuzzModule* entry = hostfuzz::FindFuzzModule(only);
        if (!entry)
            Refuse(std::string(only) + " has no entry in fuzz/HostFuzz/ModuleTable.cpp");
        Prepare(*entry);
        return 0;
    }
    for (const hostfuzz::FuzzModule& entry : hostfuzz::ModuleTable())
        Prepare(entry);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hostfuzz::FuzzInput input = hostfuzz::FuzzInput::Split(data, size);
    Play(Modules()[input.module % Modules().size()], input);
    return 0;
}
