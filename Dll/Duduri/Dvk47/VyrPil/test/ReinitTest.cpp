#include "CalIniDialog.h"
#include "PilFixture.h"

#include <plat/Constants.h>
#include <plat/DialogDriver.h>
#include <plat/ListView.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vyrpil::test
{
namespace
{

using plat::DialogDriver;

constexpr uint16_t MEMORISED = PILOT_INTEGRAL | INIT_MEMORISED;
constexpr uint16_t DEMANDED = MEMORISED | INIT_FORCE_MEMORISED;

class Reinit : public VyrPilTest
{
protected:
    // The reinitialisation named by module m's description object, the user doing steps.
    void Run(size_t m, const std::function<void(DialogDriver&)>& steps)
    {
        if (steps)
            host.user.QueueDialog(steps);
        Begin("INISETPIL", ObjectName(m));
    }
    void OpenQuietly()
    {
        Open();
        Forget();
    }
    // The records written, without the description texts their checks rewrite.
    std::vector<std::string> RecordWrites() const
    {
        std::vector<std::string> names = Writes();
        std::erase_if(names, [](const std::string& name) { return name.rfind("PIL_CNF", 0) != 0; });
        return names;
    }
    uint16_t Word4(size_t m) { return Words16(RecordName(m))[REC_CONFIGURATION]; }
    static plat::ListView& List(DialogDriver& d) { return *d.Control<plat::ListView>(IDC_REINIT_LIST); }
};

TEST_F(Reinit, NoMemorisedModuleEndsTheActionWithoutADialog)
{
    Build({{.word = PILOT_COORDINATE}});
    OpenQuietly();
    Run(0, {});
    EXPECT_EQ(EndedActions().size(), 1u);
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Reinit, RefusedUntilEveryModuleIsValid)
{
    Build({{.word = MEMORISED}, {.word = MEMORISED}});
    host.calibset.At(RecordName(1)).flags = 0;
    OpenQuietly();
    Run(0, {});
    Run(1, {});
    Begin("INISETPIL", kOrder);
    EXPECT_EQ(
        Boxes(),
        (std::vector<std::string>{
            "MACHINE\nReinitialisation is not possible as long as a module is erroneous",
            "MACHINE\nReinitialisation is not possible as long as a module is not yet received from the "
            "machine"}));
    EXPECT_EQ(EndedActions().size(), 3u);
}

TEST_F(Reinit, ListsTheMemorisedModulesWithTheNamedOnePreselected)
{
    Build({{.word = DEMANDED}, {.word = PILOT_COORDINATE}, {.word = MEMORISED}});
    OpenQuietly();
    for (size_t target : {2u, 1u})
    {
        SCOPED_TRACE(target);
        Run(target,
            [target](DialogDriver& d)
            {
                plat::ListView& list = List(d);
                ASSERT_EQ(list.GetItemCount(), 2);
                EXPECT_EQ(list.GetItemText(0, 0), L"Execute");
                EXPECT_EQ(list.GetItemText(0, 1), L"Variable 0");
                EXPECT_EQ(list.GetItemText(1, 0), L"");
                EXPECT_EQ(list.GetItemText(1, 1), L"Variable 2");
                EXPECT_EQ(list.GetNextSelected(-1), target == 2 ? 1 : -1);
                d.PressEscape();
            });
    }
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(EndedActions().size(), 2u);
}

TEST_F(Reinit, ToggleSelectedInvertsEachSelectedRow)
{
    Build({{.word = DEMANDED}, {.word = MEMORISED}, {.word = MEMORISED}});
    OpenQuietly();
    Run(0,
        [](DialogDriver& d)
        {
            d.ClickListCell(IDC_REINIT_LIST, 0);
            d.CtrlClickListRow(IDC_REINIT_LIST, 1);
            d.Click(IDC_REINIT_TOGGLE);
            EXPECT_EQ(List(d).GetItemText(1, 0), L"Execute");
            d.PressOk();
        });
    EXPECT_EQ(RecordWrites(), (std::vector<std::string>{RecordName(0), RecordName(1)}));
    EXPECT_EQ(Word4(0), MEMORISED);
    EXPECT_EQ(Word4(1), DEMANDED);
    EXPECT_EQ(Word4(2), MEMORISED);
}

TEST_F(Reinit, OkWithoutChangeWritesNothingAndEnds)
{
    Build({{.word = DEMANDED}, {.word = MEMORISED}});
    OpenQuietly();
    Connect();
    Run(0, [](DialogDriver& d) { d.PressOk(); });
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(Transmitted().empty());
    EXPECT_EQ(EndedActions().size(), 1u);
}

TEST_F(Reinit, NoToAllAndOkClearsEveryDemandAndSendsTheWrittenRecords)
{
    Build({{.word = DEMANDED}, {.word = PILOT_COORDINATE}, {.word = DEMANDED}});
    OpenQuietly();
    Connect();
    Run(1, [](DialogDriver& d) { d.Click(IDC_REINIT_NO_ALL_OK); });
    EXPECT_EQ(Word4(0), MEMORISED);
    EXPECT_EQ(Word4(2), MEMORISED);
    EXPECT_EQ(Transmitted(), (std::vector<std::string>{RecordName(0), RecordName(2)}));
    EXPECT_EQ(EndedActions().size(), 1u);
}

// Rows belong to their modules however many there are: with module 0 not listed and 32 listed,
// no row lands on module 0.
TEST_F(Reinit, ThirtyThreeModulesKeepTheirOwnRecords)
{
    std::vector<ModuleSetup> modules(33, ModuleSetup{.word = MEMORISED});
    modules[0].word = PILOT_COORDINATE;
    Build(modules);
    OpenQuietly();
    const std::vector<uint16_t> first = Words16(RecordName(0));
    Run(32,
        [](DialogDriver& d)
        {
            ASSERT_EQ(List(d).GetItemCount(), 32);
            EXPECT_EQ(List(d).GetNextSelected(-1), 31);
            d.DoubleClickListCell(IDC_REINIT_LIST, 31);
            d.PressOk();
        });
    EXPECT_EQ(RecordWrites(), std::vector<std::string>{RecordName(32)});
    EXPECT_EQ(Word4(32), DEMANDED);
    EXPECT_EQ(Words16(RecordName(0)), first);
}

TEST_F(Reinit, FailedWriteEndsTheActionOnceAndWritesNoFurther)
{
    Build({{.word = MEMORISED}, {.word = MEMORISED}});
    OpenQuietly();
    Connect();
    host.faults.Fail(ACT_WRITE_VALUE, host::HOST_ERR_DATA, {RecordName(0)});
    Run(0, [](DialogDriver& d) { d.Click(IDC_REINIT_YES_ALL_OK); });
    EXPECT_EQ(Writes(), std::vector<std::string>{RecordName(0)});
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Transmitted().empty());
    EXPECT_EQ(EndedActions().size(), 1u);
}

TEST_F(Reinit, HelpByControl)
{
    Build({{.word = MEMORISED}});
    OpenQuietly();
    Run(0,
        [](DialogDriver& d)
        {
            d.AskHelp(IDC_REINIT_YES_ALL_OK);
            d.AskHelp(plat::IDOK);
            d.AskHelp(IDC_REINIT_GROUP);
            d.PressEscape();
        });
    ASSERT_EQ(host.user.helpPopups.size(), 3u);
    EXPECT_EQ(host.user.helpPopups[0].text,
              L"YES to ALL and OK:\nSets initialisation for all modules and EXIT to run the states.");
    EXPECT_EQ(host.user.helpPopups[1].text.rfind(L"When all the modules initialisations", 0), 0u);
    EXPECT_EQ(host.user.helpPopups[2].text.rfind(L"The goal is to determine", 0), 0u);
}

} // namespace
} // namespace vyrpil::test
