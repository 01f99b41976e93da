// Exports that arrive while a step of the same document is suspended: in the message box of a
// failed request (during an open, a save, a change notification) or in a begin's dialog. The
// instance stays sound, nothing is written after a close, each action ends once, and a save
// answers with the verdict of what is open when it runs.

#include "FixModule.h"

#include <plat/DialogDriver.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace fwtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint32_t kEditDialog = 2000;
constexpr uint32_t kReport = 1010;

std::vector<uint16_t> Table(uint16_t verdict)
{
    return {verdict, 0};
}

// Where the suspended step waits.
enum class Suspended
{
    OpenMessage,   // the open's check fails to mark the table
    SaveMessage,   // the save's verdict fails to read the table
    ChangeMessage, // the check of a change notification fails to mark the table
    BeginDialog,   // the begin's edit dialog
};

// What the host calls meanwhile.
enum class Meanwhile
{
    Close,
    Reopen, // a close, then an open of the table the host holds now (faulty)
    Cancel,
    SecondBegin,
    Change, // the table becomes faulty
    Save,
};

const char* Name(Suspended where)
{
    switch (where)
    {
    case Suspended::OpenMessage:
        return "open message";
    case Suspended::SaveMessage:
        return "save message";
    case Suspended::ChangeMessage:
        return "change message";
    case Suspended::BeginDialog:
        return "begin dialog";
    }
    return "";
}

const char* Name(Meanwhile what)
{
    switch (what)
    {
    case Meanwhile::Close:
        return "close";
    case Meanwhile::Reopen:
        return "re-open";
    case Meanwhile::Cancel:
        return "cancel";
    case Meanwhile::SecondBegin:
        return "second begin";
    case Meanwhile::Change:
        return "change";
    case Meanwhile::Save:
        return "save";
    }
    return "";
}

bool IsWrite(int32_t code)
{
    return code == ACT_WRITE_VALUE || code == ACT_SET_ERROR_MARK || code == ACT_TRANSMIT;
}

class Reentry : public FixModTest
{
protected:
    void SetUp() override
    {
        FixModTest::SetUp();
        AddTable("TAB", Table(0));
        fix->Watch("TAB", "VALSETFIX");
    }

    std::map<std::string, size_t> EndsByName() const
    {
        std::map<std::string, size_t> ends;
        for (const auto& request : host.log.Of(ACT_END_ACTION))
            ++ends[request.name];
        return ends;
    }

    // The writes logged from entry `from` on: code and payload integer.
    std::vector<std::pair<int32_t, int32_t>> WritesFrom(size_t from) const
    {
        std::vector<std::pair<int32_t, int32_t>> writes;
        const auto& all = host.log.All();
        for (size_t i = from; i < all.size(); ++i)
            if (IsWrite(all[i].code))
                writes.emplace_back(all[i].code, all[i].payload.IsInt() ? all[i].payload.integer : 0);
        return writes;
    }

    void Act(Meanwhile what, Suspended where)
    {
        closedAt = host.log.All().size();
        switch (what)
        {
        case Meanwhile::Close:
            fix->Close(9, "TAB");
            return;
        case Meanwhile::Reopen:
            host.calibset.At("TAB").value = Sized16(Table(3));
            fix->Close(9, "TAB");
            fix->Open(9, "TAB");
            return;
        case Meanwhile::Cancel:
            fix->Call("RSTSETFIX", 9, "ACT1");
            return;
        case Meanwhile::SecondBegin:
            // Outside a dialog the begin waits for the suspended step and then opens its dialog.
            if (where != Suspended::BeginDialog)
                host.user.QueueDialog([](plat::DialogDriver& dialog) { dialog.Click(plat::IDCANCEL); });
            fix->Call("DEBSETFIX", 9, "ACT2");
            return;
        case Meanwhile::Change:
            host.ChangeObject(9, "TAB", Sized16(Table(4)));
            return;
        case Meanwhile::Save:
            nestedSave = fix->Save(9, "TAB");
            return;
        }
    }

    void Suspend(Suspended where, Meanwhile what)
    {
        auto meanwhile = [this, what, where] { Act(what, where); };
        if (where != Suspended::OpenMessage)
        {
            fix->Open(9, "TAB");
            Forget();
        }
        switch (where)
        {
        case Suspended::OpenMessage:
            host.faults.Fail(ACT_SET_ERROR_MARK, 2, {std::string("TAB"), true});
            host.user.QueueAnswer(plat::IDOK, meanwhile);
            fix->Open(9, "TAB");
            return;
        case Suspended::SaveMessage:
            host.faults.Fail(ACT_READ_VALUE, 2, {std::string("TAB"), true});
            host.user.QueueAnswer(plat::IDOK, meanwhile);
            outerSave = fix->Save(9, "TAB");
            return;
        case Suspended::ChangeMessage:
            host.faults.Fail(ACT_SET_ERROR_MARK, 2, {std::string("TAB"), true});
            host.user.QueueAnswer(plat::IDOK, meanwhile);
            host.ChangeObject(9, "TAB", Sized16(Table(0)));
            return;
        case Suspended::BeginDialog:
            host.user.QueueDialog(
                [meanwhile](plat::DialogDriver& dialog)
                {
                    meanwhile();
                    dialog.Click(plat::IDCANCEL);
                });
            fix->Call("DEBSETFIX", 9, "ACT1");
            return;
        }
    }

    size_t closedAt = 0;
    std::optional<bool> nestedSave;
    std::optional<bool> outerSave;
};

TEST_F(Reentry, EveryExportDuringEverySuspendedStepLeavesTheInstanceSound)
{
    const Suspended wheres[] = {Suspended::OpenMessage, Suspended::SaveMessage, Suspended::ChangeMessage,
                                Suspended::BeginDialog};
    const Meanwhile whats[] = {Meanwhile::Close,       Meanwhile::Reopen, Meanwhile::Cancel,
                               Meanwhile::SecondBegin, Meanwhile::Change, Meanwhile::Save};
    for (Suspended where : wheres)
    {
        for (Meanwhile what : whats)
        {
            SCOPED_TRACE(std::string(Name(what)) + " during the " + Name(where));
            fix->Close(9, "TAB");
            host.calibset.At("TAB").value = Sized16(Table(0));
            host.faults.Clear();
            Forget();
            nestedSave.reset();
            outerSave.reset();
            Suspend(where, what);

            for (const auto& [name, count] : EndsByName())
                EXPECT_EQ(count, 1u) << name;
            EXPECT_EQ(EndsByName()["ACT1"], where == Suspended::BeginDialog ? 1u : 0u);
            switch (what)
            {
            case Meanwhile::Close:
                EXPECT_THAT(WritesFrom(closedAt), IsEmpty());
                EXPECT_EQ(plat::FindOpenDialog(kReport), nullptr);
                EXPECT_NE(outerSave, std::optional<bool>(true));
                break;
            case Meanwhile::Reopen:
                // Only the re-opened configuration's check marks the table, and it is the one open.
                EXPECT_THAT(WritesFrom(closedAt), ElementsAre(std::pair(int32_t{ACT_SET_ERROR_MARK}, 1)));
                EXPECT_NE(plat::FindOpenDialog(kReport), nullptr);
                EXPECT_FALSE(fix->Save(9, "TAB"));
                break;
            case Meanwhile::Cancel:
                EXPECT_EQ(host.log.Count(ACT_WRITE_VALUE), 0u);
                break;
            case Meanwhile::SecondBegin:
                EXPECT_EQ(EndsByName()["ACT2"], 1u);
                break;
            case Meanwhile::Change:
                // The change is read and checked once the suspended step is through.
                ASSERT_FALSE(host.log.Of(ACT_SET_ERROR_MARK).empty());
                EXPECT_EQ(host.log.Of(ACT_SET_ERROR_MARK).back().payload, Block::Int(1));
                EXPECT_FALSE(fix->Save(9, "TAB"));
                break;
            case Meanwhile::Save:
                // While the configuration is read or checked its verdict is not known yet; during
                // the dialog the last check stands.
                ASSERT_TRUE(nestedSave.has_value());
                EXPECT_EQ(*nestedSave, where == Suspended::BeginDialog);
                break;
            }
        }
    }
}

TEST_F(Reentry, ADialogLeftFromACancelledActionDoesNotEndTheNextOne)
{
    fix->Open(9, "TAB");
    host.calibset.Doc(9).connection = 1;
    host.user.QueueDialog(
        [this](plat::DialogDriver&)
        {
            fix->Call("RSTSETFIX", 9, "ACT1");
            fix->Call("DEBSETFIX", 9, "ACT2");
        });
    host.user.QueueDialog([](plat::DialogDriver& dialog) { dialog.Click(plat::IDOK); });
    Forget();
    fix->Call("DEBSETFIX", 9, "ACT1");

    // The host cancelled the first action and began the second: the first dialog ends nothing;
    // the second runs after it, through its transmission to its own single end.
    std::vector<std::pair<int32_t, std::string>> trail;
    for (const auto& request : host.log.All())
        if (request.code == ACT_END_ACTION || request.code == ACT_TRANSMIT)
            trail.emplace_back(request.code, request.name);
    EXPECT_THAT(trail, ElementsAre(std::pair(int32_t{ACT_TRANSMIT}, std::string("TAB")),
                                   std::pair(int32_t{ACT_END_ACTION}, std::string("ACT2"))));
    EXPECT_EQ(host.user.dialogs.size(), 2u);
    EXPECT_EQ(host.user.dialogs[0].templateId, kEditDialog);
}

TEST_F(Reentry, CloseDuringAFailedCreationLeavesTheSlotForTheNextOpen)
{
    host.faults.Fail(ACT_GET_MACHINE_NAME, 2, {std::nullopt, true});
    host.user.QueueAnswer(plat::IDOK,
                          [this]
                          {
                              fix->Close(9, "TAB");
                              fix->Open(9, "TAB");
                          });
    fix->Open(9, "TAB");
    // The failed creation ended its open; the open recorded meanwhile made the instance again.
    EXPECT_EQ(host.log.Of(ACT_END_ACTION).size(), 1u);
    EXPECT_NE(plat::FindOpenDialog(kReport), nullptr);
    EXPECT_TRUE(fix->Save(9, "TAB"));
}

} // namespace
} // namespace fwtest
