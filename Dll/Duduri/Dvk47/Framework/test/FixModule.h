#pragma once

// A host session with the framework's test module FixMod loaded, and the ways the tests drive it.

#include "host/Testing.h"

#include <plat/Constants.h>
#include <plat/Text.h>

#include <string>
#include <vector>

namespace fwtest
{

using namespace host;

inline const host::ModuleInfo kFixMod{"FixMod", "FIXMOD100", "SETFIX"};

class FixModTest : public host::HostTest
{
protected:
    void SetUp() override { fix = &host.Load(kFixMod, host.Bin() / "FixMod.so"); }

    // Runs one request helper in the module on the instance of index (made on first use) and
    // answers its outcome.
    std::string Probe(const std::string& command, uint32_t index = 9)
    {
        fix->Call("PRBSETFIX", index, command);
        return fix->Display("PRBDISFIX", 0, 0);
    }

    // Makes the instance of index exist, then forgets what that took.
    void Ready(uint32_t index = 9)
    {
        Probe("GetMachineName", index);
        Forget();
    }

    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
    }

    // The texts of the message boxes shown so far.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const auto& box : host.user.messageBoxes)
            texts.push_back(plat::WideToAnsi(box.request.text));
        return texts;
    }

    host::Object& AddTable(const std::string& name, std::vector<uint16_t> body, int32_t id = 0)
    {
        host::Object object;
        object.name = name;
        object.id = id;
        object.kind = host::Kind::Table;
        object.value = host::Sized16(body);
        return host.calibset.Add(object);
    }

    host::Object& AddScalar(const std::string& name, int32_t value, int32_t id = 0)
    {
        host::Object object;
        object.name = name;
        object.id = id;
        object.value = value;
        return host.calibset.Add(object);
    }

    host::Module* fix = nullptr;
};

} // namespace fwtest
