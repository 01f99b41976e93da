// The handshake: host version gate, registration, version answer and the language decision.

#include "FixModule.h"

#include <plat/Locale.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fwtest
{
namespace
{

using ::testing::ElementsAre;

constexpr int32_t kVersion = 0x00020003;
const std::string kEnglishInternal = "MACHINE\nAction canceled\nPelmora internal error";

class Handshake : public FixModTest
{
protected:
    // The text of the failed-request message for a malformed reply, in the resources in use.
    std::wstring InternalErrorText()
    {
        AddScalar("SCALAR", 1);
        Ready();
        host.faults.Malform(ACT_READ_VALUE, Malformation::NullData);
        Probe("ReadValueInt SCALAR");
        return host.user.messageBoxes.empty() ? L"" : host.user.messageBoxes.back().request.text;
    }
};

TEST_F(Handshake, HostOlderThanFiveSendsNothingMore)
{
    host.calibset.version = 0x4FFFF;
    const HandshakeAnswer answer = fix->Handshake();
    EXPECT_EQ(answer.size, 8);
    EXPECT_EQ(answer.version, 0);
    EXPECT_EQ(answer.language, 0);
    EXPECT_THAT(host.log.Codes(), ElementsAre(ACT_GET_HOST_VERSION));
}

TEST_F(Handshake, FailedOrMalformedVersionAnswersNothing)
{
    host.faults.Fail(ACT_GET_HOST_VERSION, 1, {std::nullopt, true});
    EXPECT_EQ(fix->Handshake().version, 0);
    host.faults.Malform(ACT_GET_HOST_VERSION, Malformation::NullData, {std::nullopt, true});
    EXPECT_EQ(fix->Handshake().language, 0);
    EXPECT_EQ(host.log.Count(ACT_REGISTER_MODULE), 0u);
    EXPECT_THAT(host.user.messageBoxes, ::testing::IsEmpty());
}

TEST_F(Handshake, SameLanguageRegistersAndAnswersTheOwnVersion)
{
    const HandshakeAnswer answer = fix->Handshake(17);
    EXPECT_EQ(answer.version, kVersion);
    EXPECT_EQ(answer.language, 1033);
    EXPECT_THAT(host.log.Codes(),
                ElementsAre(ACT_GET_HOST_VERSION, ACT_REGISTER_MODULE, ACT_GET_HOST_LANGUAGE));
    for (const auto& request : host.log.All())
        EXPECT_EQ(request.index, 17);
    const auto registration = host.log.Of(ACT_REGISTER_MODULE).at(0);
    EXPECT_EQ(registration.name, "FIXMOD");
    EXPECT_EQ(registration.payload, Block::Int(1));
    EXPECT_THAT(host.calibset.registrations, ElementsAre("FIXMOD"));
}

TEST_F(Handshake, AnAnswerToTheRegistrationIsFreed)
{
    host.faults.Malform(ACT_REGISTER_MODULE, Malformation::NotInteger);
    EXPECT_EQ(fix->Handshake().version, kVersion);
    EXPECT_THAT(host.Problems(), ::testing::IsEmpty());
}

TEST_F(Handshake, MissingVersionResourceAnswersMinusOneAndAsksNoLanguage)
{
    host::Module& noVersion = host.Load("FixNoVer");
    host.calibset.language = 1036;
    const HandshakeAnswer answer = noVersion.Handshake();
    EXPECT_EQ(answer.size, 8);
    EXPECT_EQ(answer.version, -1);
    EXPECT_EQ(answer.language, -1);
    EXPECT_THAT(host.log.Codes(), ElementsAre(ACT_GET_HOST_VERSION, ACT_REGISTER_MODULE));
    EXPECT_THAT(host.calibset.registrations, ElementsAre("FIXNOVER"));
}

TEST_F(Handshake, OtherLanguageIsAnsweredAsTheHostsWithOwnTexts)
{
    host.calibset.language = 1031;
    EXPECT_EQ(fix->Handshake().language, 1031);
    EXPECT_EQ(plat::WideToAnsi(InternalErrorText()), kEnglishInternal);
}

TEST_F(Handshake, FrenchLoadsTheLibraryBesideTheModule)
{
    host.calibset.language = 1036;
    const HandshakeAnswer answer = fix->Handshake();
    EXPECT_EQ(answer.version, kVersion);
    EXPECT_EQ(answer.language, 1036);
    EXPECT_EQ(InternalErrorText(), L"MACHINE\nAction annul\u00e9e\nErreur interne de Pelmora");
}

TEST_F(Handshake, FrenchWithoutLocaleNameKeepsTheOwnLanguage)
{
    host.calibset.language = 1036;
    plat::SetLocaleLookupsFail(true);
    const HandshakeAnswer answer = fix->Handshake();
    plat::SetLocaleLookupsFail(false);
    EXPECT_EQ(answer.language, 1033);
    EXPECT_EQ(plat::WideToAnsi(InternalErrorText()), kEnglishInternal);
}

TEST_F(Handshake, FrenchWithoutTheLibraryKeepsTheOwnLanguage)
{
    // A copy of the module and its export list alone in a folder of their own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fixmod-alone-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* file : {"FixMod.so", "FixMod.exports"})
        std::filesystem::copy_file(host.Bin() / file, folder / file,
                                   std::filesystem::copy_options::overwrite_existing);
    host.Unload("FixMod");
    fix = &host.Load(kFixMod, folder / "FixMod.so");
    host.calibset.language = 1036;
    EXPECT_EQ(fix->Handshake().language, 1033);
    EXPECT_EQ(plat::WideToAnsi(InternalErrorText()), kEnglishInternal);
    host.Unload("FixMod");
    fix = nullptr;
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace fwtest
