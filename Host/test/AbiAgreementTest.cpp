// The modules carry their own reading of the host boundary (Framework/Host/HostAbi.h and
// RequestCodes.h) apart from the host's (host/Abi.h) on purpose; these tests make any divergence
// between the two readings fail, code by code and record by record.

#include "host/Abi.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>

namespace module_side
{
#include "Framework/Host/HostAbi.h"
#include "Framework/Host/RequestCodes.h"
} // namespace module_side

namespace host::test
{
namespace
{

using Constants = std::map<std::string, int64_t>;

const std::string kSourceDir = PELMORA_SOURCE_DIR;

// Every "NAME = value" of the boundary's names (requests, results, the save refusal) in a header.
Constants ReadConstants(const std::string& relativePath)
{
    std::ifstream file(kSourceDir + "/" + relativePath);
    EXPECT_TRUE(file) << relativePath;
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    static const std::regex constant(
        R"(\b((?:ACT|HOST|SAVE)_[A-Z0-9_]+)\s*=\s*(-?(?:0x[0-9a-fA-F]+|[0-9]+)))");
    Constants found;
    for (std::sregex_iterator it(source.begin(), source.end(), constant), end; it != end; ++it)
        found[(*it)[1]] = std::stoll((*it)[2], nullptr, 0);
    return found;
}

Constants ModuleConstants()
{
    Constants both = ReadConstants("Dll/Duduri/Dvk47/Framework/Host/RequestCodes.h");
    both.merge(ReadConstants("Dll/Duduri/Dvk47/Framework/Host/HostAbi.h"));
    return both;
}

TEST(AbiAgreement, EveryRequestCodeAndResultHasOneValueOnBothSides)
{
    const Constants modules = ModuleConstants();
    const Constants host = ReadConstants("Host/include/host/Abi.h");
    for (const auto& [name, value] : modules)
    {
        const auto it = host.find(name);
        if (it == host.end())
            ADD_FAILURE() << name << " is known to the modules only";
        else
            EXPECT_EQ(it->second, value) << name;
    }
    for (const auto& [name, value] : host)
        EXPECT_TRUE(modules.count(name)) << name << " = " << value << " is known to the host only";
}

// The reading above is what the compiler sees, not an empty match.
TEST(AbiAgreement, TheHeadersReadAsTheCompilerSeesThem)
{
    const Constants modules = ModuleConstants();
    ASSERT_GT(modules.size(), 60u);
    EXPECT_EQ(modules.at("ACT_READ_VALUE"), module_side::ACT_READ_VALUE);
    EXPECT_EQ(modules.at("ACT_CLEAR_VALUE_TEXTS"), module_side::ACT_CLEAR_VALUE_TEXTS);
    EXPECT_EQ(modules.at("HOST_ERR_INTERNAL"), module_side::HOST_ERR_INTERNAL);
    EXPECT_EQ(modules.at("SAVE_REFUSED"), module_side::SAVE_REFUSED);
    EXPECT_EQ(module_side::ACT_GET_HOST_VERSION, host::ACT_GET_HOST_VERSION);
    EXPECT_EQ(module_side::HOST_ERR_TRANSFER, host::HOST_ERR_TRANSFER);
}

// The buffer crosses the boundary as a record: the same fields at the same places.
TEST(AbiAgreement, TheBufferRecordHasOneLayout)
{
    using ModuleBuffer = module_side::HostBuffer;
    static_assert(sizeof(ModuleBuffer) == sizeof(::HostBuffer));
    static_assert(alignof(ModuleBuffer) == alignof(::HostBuffer));
    static_assert(offsetof(ModuleBuffer, size) == offsetof(::HostBuffer, size));
    static_assert(offsetof(ModuleBuffer, data) == offsetof(::HostBuffer, data));
    static_assert(std::is_same_v<decltype(ModuleBuffer::size), decltype(::HostBuffer::size)>);
    static_assert(std::is_same_v<decltype(ModuleBuffer::data), decltype(::HostBuffer::data)>);
    static_assert(std::is_same_v<std::underlying_type_t<module_side::RequestCode>,
                                 std::underlying_type_t<host::RequestCode>>);
    static_assert(std::is_same_v<std::underlying_type_t<module_side::HostResult>,
                                 std::underlying_type_t<host::HostResult>>);
    SUCCEED();
}

} // namespace
} // namespace host::test
