#include "Support.h"

#include <gmock/gmock.h>

using namespace host;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace host::test
{
namespace
{

TEST_F(FixtureTest, LoadingRunsStartUpAndUnloadingRunsShutDown)
{
    ASSERT_EQ(host.log.Of(ACT_GET_HOST_VERSION, "startup").size(), 1u);
    host.Unload("HostFixture");
    EXPECT_EQ(host.log.Of(ACT_END_ACTION, "shutdown").size(), 1u);
}

TEST_F(FixtureTest, HandshakeAnswerIsReadAndFreed)
{
    host.calibset.language = 1036;
    HandshakeAnswer answer = fixture->Handshake(3);
    EXPECT_EQ(answer.size, 8);
    EXPECT_EQ(answer.version, 0x10002);
    EXPECT_EQ(answer.language, 1036);
    EXPECT_THAT(host.calibset.registrations, ElementsAre("HOSTFIX"));
}

TEST_F(FixtureTest, DisplayTextIsCopiedAndFreed)
{
    EXPECT_EQ(fixture->Display("VALDISFIX", 8, 3, -5, 1), "8:3:-5:1");
}

TEST_F(FixtureTest, DisplayTextNotFromHostAllocIsReported)
{
    fixture->Display("STRDISFIX", 1, 0);
    fixture->Display("STRDISFIX", 0, 0);
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("not allocated with HostAlloc"), HasSubstr("returned no text")));
}

TEST_F(FixtureTest, MissingExportIsAnError)
{
    EXPECT_FALSE(fixture->Has("NOSUCH", ExportShape::Action));
    EXPECT_THROW(fixture->Call("NOSUCH", 0), std::invalid_argument);
}

TEST(HostLoad, MissingLibraryNamesTheFile)
{
    Host host;
    try
    {
        host.Load("NoSuchModule");
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_THAT(error.what(), HasSubstr("NoSuchModule.so"));
    }
}

} // namespace
} // namespace host::test
