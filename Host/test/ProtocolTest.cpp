#include "Support.h"

#include <plat/Constants.h>

#include <gmock/gmock.h>

using namespace host;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace host::test
{
namespace
{

// Each request as "EXPORT CODE", the way the protocol order is asserted.
std::vector<std::string> Steps(const RequestLog& log)
{
    std::vector<std::string> steps;
    for (const Request& request : log.All())
        steps.push_back(request.exportName + " " + RequestName(request.code));
    return steps;
}

class ProtocolTest : public FixtureTest
{
protected:
    void SetUp() override
    {
        FixtureTest::SetUp();
        host.calibset.Add(Object::Of("TAB", 1, Sized16({1})));
        host.calibset.Add(Object::Of("N", 2, 0));
        host.log.Clear();
    }
};

// The benchmarks' session: nothing kept, the same answers and ownership checks, every request
// counted.
TEST_F(ProtocolTest, LogOffKeepsNothingButAnswersAndCountsEveryRequest)
{
    host.log.enabled = false;
    host.requestClock.Reset();
    fixture->Call("WRTSETFIX", 8, "N");
    fixture->Call("LEAKSETFIX", 8, "TAB");
    EXPECT_THAT(host.log.All(), IsEmpty());
    EXPECT_EQ(std::get<int32_t>(host.calibset.At("N").value), 7);
    EXPECT_EQ(host.requestClock.count, 3u);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("not freed by the end of HostFixture LEAKSETFIX")));
}

// The benchmarks take the stand-in's block checks out of a module's figure: only those made
// outside a request are timed apart (the reply made while answering is part of the answer), and
// every answer and check is one interval of the clock.
TEST_F(ProtocolTest, TimingSeparatesAnswersFromTheBlockChecksMadeOutsideThem)
{
    host.log.enabled = false;
    host.requestClock = RequestClock{true};
    fixture->Call("ASKSETFIX", 8, "N");
    EXPECT_EQ(host.requestClock.count, 1u);
    EXPECT_EQ(host.requestClock.checks, 2u) << "the free of the reply: asked, then done";
    EXPECT_EQ(host.requestClock.intervals, 3u);
    EXPECT_EQ(host.requestClock.answering, 0);
    EXPECT_GT(host.requestClock.inside.count(), 0);
    EXPECT_GT(host.requestClock.checking.count(), 0);
}

TEST_F(ProtocolTest, ReplyNeverFreedIsReported)
{
    fixture->Call("LEAKSETFIX", 8, "TAB");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("reply of ACT_READ_VALUE 'TAB'")));
}

TEST_F(ProtocolTest, PayloadOfAFailedRequestNeverFreedIsReported)
{
    fixture->Call("DROPSETFIX", 8, "NOPE");
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("4 bytes allocated by the module not freed by the end of "
                                      "HostFixture DROPSETFIX")));
}

// The second free is refused, so the fault is a test failure and the heap stays sound.
TEST_F(ProtocolTest, BlockFreedTwiceIsReportedByName)
{
    fixture->Call("DBLSETFIX", 8, "TAB");
    fixture->Call("KEEPSETFIX", 8, "N");
    EXPECT_THAT(TakeProblems(), ElementsAre("reply of ACT_READ_VALUE 'TAB' (request 0) freed twice",
                                            "payload of ACT_WRITE_VALUE 'N', kept by the host, freed twice"));
}

TEST_F(ProtocolTest, EchoArrivesInsideTheWriteAfterTheExportOrNever)
{
    fixture->Watch("N", "VALSETFIX");
    const std::pair<Echo, std::vector<std::string>> cases[] = {
        {Echo::InsideWrite,
         {"WRTSETFIX ACT_WRITE_VALUE", "VALSETFIX ACT_GET_CHANGED_FLAG", "WRTSETFIX ACT_GET_TIME_MS"}},
        {Echo::AfterExport,
         {"WRTSETFIX ACT_WRITE_VALUE", "WRTSETFIX ACT_GET_TIME_MS", "VALSETFIX ACT_GET_CHANGED_FLAG"}},
        {Echo::Never, {"WRTSETFIX ACT_WRITE_VALUE", "WRTSETFIX ACT_GET_TIME_MS"}},
    };
    for (const auto& [echo, steps] : cases)
    {
        fixture->echo = echo;
        host.log.Clear();
        fixture->Call("WRTSETFIX", 8, "N");
        EXPECT_EQ(Steps(host.log), steps);
    }
    EXPECT_EQ(std::get<int32_t>(host.calibset.At("N").value), 7);
}

TEST_F(ProtocolTest, HostSideChangeNotifiesWatchersAtOnce)
{
    fixture->Watch("N", "VALSETFIX");
    host.ChangeObject(8, "N", 5);
    EXPECT_THAT(Steps(host.log), ElementsAre("VALSETFIX ACT_GET_CHANGED_FLAG"));
    EXPECT_EQ(host.log.All()[0].reply, Block::Int(1));
}

TEST_F(ProtocolTest, TransmissionIsAnsweredThenTheActionCancelledAfterItsEnd)
{
    fixture->Call("DEBSETFIX", 8, "TAB");
    EXPECT_THAT(Steps(host.log), ElementsAre("DEBSETFIX ACT_TRANSMIT", "FEMSETFIX ACT_END_ACTION",
                                             "RSTSETFIX ACT_REFRESH_ITEM"));
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(host.Transmissions()[0].mode, -1);
}

TEST_F(ProtocolTest, TransferErrorIsAnsweredWithTheErrorExport)
{
    host.calibset.At("TAB").transferError = 1;
    fixture->Call("DEBSETFIX", 8, "TAB");
    EXPECT_THAT(Steps(host.log), ElementsAre("DEBSETFIX ACT_TRANSMIT", "ERRSETFIX ACT_GET_TRANSFER_ERROR",
                                             "ERRSETFIX ACT_END_ACTION", "RSTSETFIX ACT_REFRESH_ITEM"));
}

TEST_F(ProtocolTest, HostThatNeverCancelsAndTestThatAnswersTransmissions)
{
    fixture->cancelAfterEndAction = false;
    fixture->transmitAnswer = TransmitAnswer::Manual;
    fixture->Call("DEBSETFIX", 8, "TAB");
    EXPECT_THAT(Steps(host.log), ElementsAre("DEBSETFIX ACT_TRANSMIT"));
    fixture->Call("FEMSETFIX", 8, "TAB");
    EXPECT_THAT(Steps(host.log), ElementsAre("DEBSETFIX ACT_TRANSMIT", "FEMSETFIX ACT_END_ACTION"));
}

TEST_F(ProtocolTest, EndOfAnActionNeverBegunIsNotCancelled)
{
    fixture->Call("FEMSETFIX", 8, "OTHER");
    EXPECT_THAT(Steps(host.log), ElementsAre("FEMSETFIX ACT_END_ACTION"));
}

TEST_F(ProtocolTest, TicksAndConnectionChangesCallTheExportsWithTheRunningAction)
{
    fixture->transmitAnswer = TransmitAnswer::Manual;
    host.calibset.Add(Object::Of("SYNC", 3, 0));
    host.Tick(8, 100);
    fixture->Call("DEBSETFIX", 8, "TAB"); // stays open: nobody answers its transmission
    host.Tick(8, 50);
    host.SetConnection(8, 1);
    host.SetConnection(8, 2); // still connected: no call
    host.SetConnection(8, -1);
    std::vector<std::string> calls;
    for (const Request& request : host.log.All())
        calls.push_back(request.exportName + " " + RequestName(request.code) + " '" + request.name + "'");
    EXPECT_THAT(calls, ElementsAre("TIMSETFIX ACT_GET_TIME_MS ''", "DEBSETFIX ACT_TRANSMIT 'TAB'",
                                   "TIMSETFIX ACT_GET_TIME_MS 'TAB'", "CONSETFIX ACT_TRANSMIT 'SYNC'",
                                   "CONSETFIX ACT_GET_CONNECTION_STATE 'TAB'",
                                   "DECSETFIX ACT_GET_CONNECTION_STATE 'TAB'"));
    EXPECT_EQ(host.log.All()[2].reply, Block::Int(150));
    EXPECT_EQ(host.log.All()[4].reply, Block::Int(1));
    EXPECT_EQ(host.log.All()[5].reply, Block::Int(-1));
}

// Once the module has ended its action, with or without the host's cancel, a later transmission
// (a connection's) belongs to no action and is answered by nothing.
TEST_F(ProtocolTest, TransmissionOutsideAnActionIsOnlyRecorded)
{
    host.calibset.Add(Object::Of("SYNC", 3, 0));
    for (bool cancel : {true, false})
    {
        SCOPED_TRACE(cancel);
        fixture->cancelAfterEndAction = cancel;
        const int32_t index = cancel ? 8 : 9;
        fixture->Call("DEBSETFIX", static_cast<uint32_t>(index), "TAB");
        host.log.Clear();
        host.SetConnection(index, 1);
        EXPECT_THAT(Steps(host.log),
                    ElementsAre("CONSETFIX ACT_TRANSMIT", "CONSETFIX ACT_GET_CONNECTION_STATE"));
        EXPECT_EQ(host.Transmissions().back().mode, 3);
    }
}

// A test's step that throws while an export runs leaves the host as it was before the call.
TEST_F(ProtocolTest, StepThatThrowsInsideAnExportLeavesNoExportRunning)
{
    host.user.QueueAnswer(plat::IDYES, [] { throw std::runtime_error("step failed"); });
    EXPECT_THROW(fixture->Call("MSGSETFIX", 8), std::runtime_error);
    fixture->echo = Echo::AfterExport;
    fixture->Watch("N", "VALSETFIX");
    fixture->Call("WRTSETFIX", 8, "N");
    EXPECT_EQ(host.log.Of(ACT_GET_CHANGED_FLAG, "N").size(), 1u) << "the echo came after the export";
}

TEST_F(ProtocolTest, MessageBoxIsAnsweredAndTheHostMayCallWhileItIsOpen)
{
    host.user.QueueAnswer(plat::IDYES, [&] { fixture->Call("RSTSETFIX", 8, "WHILE"); });
    fixture->Call("MSGSETFIX", 8);
    EXPECT_THAT(Steps(host.log), ElementsAre("RSTSETFIX ACT_REFRESH_ITEM", "MSGSETFIX ACT_REFRESH_ITEM"));
    ASSERT_EQ(host.user.messageBoxes.size(), 1u);
    EXPECT_EQ(host.user.messageBoxes[0].request.text, L"MACHINE\nContinue?");
    EXPECT_EQ(IconName(host.user.messageBoxes[0].request.style), "question");
}

TEST_F(ProtocolTest, UnscriptedMessageBoxTakesItsDefaultAndUnusedStepsAreReported)
{
    fixture->Call("MSGSETFIX", 8);
    EXPECT_EQ(host.log.Of(ACT_REFRESH_ITEM, "YES").size(), 1u); // Yes is the default button
    host.user.QueueAnswer(plat::IDNO);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("1 scripted message box answer(s) never used")));
}

TEST_F(ProtocolTest, SaveVerdictFollowsTheModule)
{
    EXPECT_TRUE(fixture->Save(8, "TAB"));
    host.calibset.At("TAB").value = Sized16({0});
    EXPECT_FALSE(fixture->Save(8, "TAB"));
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

} // namespace
} // namespace host::test
