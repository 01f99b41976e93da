#include "DialogModuleFixture.h"

#include "Framework/Host/RequestCodes.h"
#include "Framework/Reports/Report.h"
#include "Framework/Reports/ReportResources.h"
#include "Framework/Reports/ReportTitles.h"
#include "Framework/Reports/TextReport.h"

#include "plat/Constants.h"
#include "plat/DialogDriver.h"
#include "plat/ListView.h"
#include "plat/Notifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using testing::ElementsAre;
using Rows = std::vector<std::wstring>;

constexpr ReportForm kSlotted{1010, 1001};
constexpr ReportForm kPilot{1010, 1001, true};
constexpr ReportForm kSingle{1013, 1111};

plat::ResourceBundle ReportBundle()
{
    plat::ResourceBundle bundle;
    bundle.dialogs = {ReportTemplate(1010, 1000, 1001), ReportTemplate(1013, 1110, 1111)};
    bundle.strings = {{17001, L"Action canceled\nPelmora internal error"}, {17302, L"Frame"}};
    return bundle;
}

class ReportTest : public DialogFixture
{
protected:
    ReportTest() : DialogFixture(ReportBundle())
    {
        for (const char* name : {"TAB_A", "TAB_B", "TAB_C"})
            host.texts[name] = std::string("Output ") + name + " \xE9";
    }

    static std::string SlotName(uint32_t slot)
    {
        return std::vector<std::string>{"TAB_A", "TAB_B", "TAB_C"}.at(slot);
    }

    std::unique_ptr<CZorReport> Slotted(const ReportForm& form = kSlotted, uint32_t count = 3)
    {
        return std::make_unique<CZorReport>(nullptr, inst, L"Error configuration report MACHINE", form, count,
                                            HostTextTitles(inst, &SlotName));
    }

    static Rows RowsOf(plat::Dialog& report, int listId)
    {
        Rows rows;
        const auto* list = report.Find<plat::ListView>(listId);
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemText(i, 0));
        return rows;
    }
};

TEST_F(ReportTest, TitlesAreTheHostTextsOfTheItemsInCapitals)
{
    auto report = Slotted();
    EXPECT_EQ(report->Title(0), L"OUTPUT TAB_A É");
    EXPECT_EQ(report->Title(2), L"OUTPUT TAB_C É");
    const std::vector<std::pair<int32_t, std::string>> asked = {
        {ACT_GET_VARIABLE_TEXT, "TAB_A"}, {ACT_GET_VARIABLE_TEXT, "TAB_B"}, {ACT_GET_VARIABLE_TEXT, "TAB_C"}};
    EXPECT_EQ(host.requests, asked);
}

TEST_F(ReportTest, AFailedOrMalformedTitleIsReportedAndLeftEmpty)
{
    host.failing = {"TAB_A"};
    host.unterminated = {"TAB_B"};
    auto report = Slotted();
    ASSERT_TRUE(report->Create());
    EXPECT_EQ(report->Title(0), L"");
    EXPECT_EQ(report->Title(1), L"");
    EXPECT_EQ(report->Title(2), L"OUTPUT TAB_C É");
    ASSERT_EQ(user.messageBoxes.size(), 2u);
    EXPECT_EQ(user.messageBoxes[1].request.text, L"MACHINE\nAction canceled\nPelmora internal error");

    report->SetText(0, L"fault");
    EXPECT_THAT(RowsOf(*report, 1001), ElementsAre(L"", L"fault", L""));
}

TEST_F(ReportTest, InitialisesCaptionAndListWhenCreated)
{
    auto report = Slotted();
    ASSERT_TRUE(report->Create());
    EXPECT_EQ(report->GetWindowText(), L"Error configuration report MACHINE");
    auto& list = *report->Find<plat::ListView>(1001);
    EXPECT_EQ(list.GetExtendedStyle(), 0x61u);
    ASSERT_EQ(list.GetColumnCount(), 1);
    EXPECT_EQ(list.GetColumnText(0), L"");
    EXPECT_EQ(list.GetColumnWidth(0), 1000);
    EXPECT_EQ(list.GetColumnFormat(0), plat::LVCFMT_LEFT);
    EXPECT_FALSE(report->IsShown());
}

struct SlotCase
{
    const char* name;
    std::vector<std::pair<int, std::wstring>> texts;
    Rows rows;
};

class SlottedRows : public ReportTest, public testing::WithParamInterface<SlotCase>
{
};

TEST_P(SlottedRows, ListsGeneralTextThenEachSlotWithItsTitle)
{
    auto report = Slotted(kPilot);
    ASSERT_TRUE(report->Create());
    for (const auto& [slot, text] : GetParam().texts)
        report->SetText(slot, text);
    EXPECT_EQ(RowsOf(*report, 1001), GetParam().rows);
    EXPECT_EQ(report->IsShown(), !GetParam().rows.empty());
    if (GetParam().rows.empty())
        return;
    EXPECT_TRUE(report->IsWindowEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SlottedRows,
    testing::Values(
        SlotCase{"general two lines", {{-1, L"first\nsecond"}}, {L"first", L"second", L""}},
        SlotCase{"one slot", {{2, L"bad code"}}, {L"OUTPUT TAB_C É", L"bad code", L""}},
        SlotCase{"general, slots in index order",
                 {{2, L"c"}, {0, L"a1\na2"}, {-1, L"g"}},
                 {L"g", L"", L"OUTPUT TAB_A É", L"a1", L"a2", L"", L"OUTPUT TAB_C É", L"c", L""}},
        SlotCase{"second general first", {{-1, L"g"}, {-2, L"p"}}, {L"p", L"", L"g", L""}},
        SlotCase{"text ending in a line feed", {{1, L"x\n"}}, {L"OUTPUT TAB_B É", L"x", L"", L""}},
        SlotCase{"slots outside ignored", {{3, L"x"}, {-3, L"y"}}, {}},
        SlotCase{"every text back to empty", {{-1, L"g"}, {1, L"b"}, {1, L""}, {-1, L""}}, {}},
        SlotCase{"a slot between others grows and shrinks",
                 {{0, L"a"}, {1, L"b"}, {2, L"c"}, {1, L"b1\nb2\nb3"}, {0, L""}, {-1, L"g"}, {1, L"b"}},
                 {L"g", L"", L"OUTPUT TAB_B É", L"b", L"", L"OUTPUT TAB_C É", L"c", L""}}),
    [](const auto& info)
    {
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(ReportTest, SecondGeneralSlotOnlyInTheFormThatHasIt)
{
    auto report = Slotted(kSlotted);
    report->SetText(REPORT_SLOT_SECOND_GENERAL, L"p");
    EXPECT_FALSE(report->HasText());
    EXPECT_EQ(report->Text(REPORT_SLOT_SECOND_GENERAL), L"");
}

// The measurement module's forms: a general text that empties the slots, and slots that take a
// text only under a title.
TEST_F(ReportTest, GeneralTextCanEmptyTheSlotsAndUntitledSlotsCanRefuseTexts)
{
    auto clearing = Slotted({1010, 1001, false, true, false});
    ASSERT_TRUE(clearing->Create());
    clearing->SetText(1, L"fault");
    clearing->SetText(REPORT_SLOT_GENERAL, L"first\nsecond");
    EXPECT_THAT(RowsOf(*clearing, 1001), ElementsAre(L"first", L"second", L""));
    EXPECT_EQ(clearing->Text(1), L"");

    host.failing = {"TAB_B"};
    auto titled = Slotted({1010, 1001, false, false, true});
    ASSERT_TRUE(titled->Create());
    titled->SetText(REPORT_SLOT_GENERAL, L"general");
    titled->SetText(1, L"untitled");
    EXPECT_FALSE(titled->HasText());
    titled->SetText(2, L"fault");
    EXPECT_THAT(RowsOf(*titled, 1001), ElementsAre(L"OUTPUT TAB_C \u00C9", L"fault", L""));
    titled->SetText(2, L"");
    EXPECT_FALSE(titled->IsShown());
}

// The sensor module's form: sections only; the text a failed open leaves goes to the first
// section, which the report of a failed open has, untitled.
TEST_F(ReportTest, ASectionsOnlyFormPutsTheGeneralTextInTheFirstSection)
{
    const ReportForm sections{.templateId = 1010, .listId = 1001, .sectionsOnly = true};
    auto report = Slotted(sections, 2);
    ASSERT_TRUE(report->Create());
    report->SetText(1, L"fault");
    report->SetText(REPORT_SLOT_GENERAL, L"major");
    EXPECT_THAT(RowsOf(*report, 1001),
                ElementsAre(L"OUTPUT TAB_A É", L"major", L"", L"OUTPUT TAB_B É", L"fault", L""));

    host.requests.clear();
    auto failedOpen = ItemSlotsReport(inst, L"caption", sections, {}, false);
    ASSERT_TRUE(failedOpen->Create());
    failedOpen->SetText(REPORT_SLOT_GENERAL, L"major");
    EXPECT_THAT(RowsOf(*failedOpen, 1001), ElementsAre(L"", L"major", L""));
    ASSERT_FALSE(host.requests.empty());
    EXPECT_EQ(host.requests.front(), (std::pair<int32_t, std::string>{ACT_GET_VARIABLE_TEXT, ""}));
}

TEST_F(ReportTest, SlottedTextSetBeforeTheWindowIsKeptAndShownLater)
{
    auto report = Slotted();
    report->SetText(1, L"early");
    report->ShowIfNotEmpty(); // no window yet: nothing happens
    EXPECT_EQ(report->Text(1), L"early");
    ASSERT_TRUE(report->Create());
    EXPECT_FALSE(report->IsShown());
    report->ShowIfNotEmpty();
    EXPECT_TRUE(report->IsShown());
    report->SetText(-1, L"");
    EXPECT_THAT(RowsOf(*report, 1001), ElementsAre(L"OUTPUT TAB_B É", L"early", L""));
}

TEST_F(ReportTest, CloseAndEscapeHideTheReportWhichShowsAgainBeforeASave)
{
    auto report = Slotted();
    ASSERT_TRUE(report->Create());
    report->SetText(0, L"fault");
    plat::DialogDriver driver(*report);
    ASSERT_TRUE(driver.Click(plat::IDOK));
    EXPECT_FALSE(report->IsShown());
    EXPECT_TRUE(report->Exists());
    report->ShowIfNotEmpty();
    EXPECT_TRUE(report->IsShown());
    ASSERT_TRUE(driver.PressEscape());
    EXPECT_FALSE(report->IsShown());
    EXPECT_EQ(report->Text(0), L"fault");
}

TEST_F(ReportTest, ShowIfNotEmptyHidesAnEmptyReport)
{
    auto report = Slotted();
    ASSERT_TRUE(report->Create());
    report->ShowWindow(true);
    report->ShowIfNotEmpty();
    EXPECT_FALSE(report->IsShown());
}

TEST_F(ReportTest, ScrollingRepaintsTheListOnlyForLowInstanceLevels)
{
    // How often a scroll of the list invalidates it, besides the scroll's own repaint.
    const auto invalidationsOfScroll = [this](int32_t level)
    {
        inst.instanceLevel = level;
        auto report = Slotted();
        EXPECT_TRUE(report->Create());
        std::wstring many;
        for (int i = 0; i < 60; ++i)
            many += L"line\n";
        report->SetText(-1, many);
        plat::RunIdle();
        auto& list = *report->Find<plat::ListView>(1001);
        const int before = list.InvalidateCount();
        EXPECT_TRUE(plat::DialogDriver(*report).ScrollList(1001, 10));
        EXPECT_FALSE(list.IsInvalid());
        return list.InvalidateCount() - before;
    };
    const int plain = invalidationsOfScroll(4);
    EXPECT_EQ(invalidationsOfScroll(3), plain + 1);
    EXPECT_EQ(invalidationsOfScroll(-1), plain + 1);
    EXPECT_EQ(invalidationsOfScroll(5), plain);
}

TEST_F(ReportTest, NumberedTitlesNeedNoHost)
{
    CZorReport report(nullptr, inst, L"R", kSlotted, 2, NumberedTitles(17302));
    EXPECT_EQ(report.Title(0), L"Frame 1");
    EXPECT_EQ(report.Title(1), L"Frame 2");
    EXPECT_TRUE(host.requests.empty());
}

class TextReportTest : public ReportTest
{
protected:
    CZorTextReport report{nullptr, inst, L"Error configuration report MACHINE", kSingle};
};

TEST_F(TextReportTest, TextBeforeTheWindowExistsIsDropped)
{
    report.SetText(L"early");
    EXPECT_EQ(report.Text(), L"");
    ASSERT_TRUE(report.Create());
    report.ShowIfNotEmpty();
    EXPECT_FALSE(report.IsShown());
}

TEST_F(TextReportTest, OneRowPerLineWithoutATrailingEmptyRow)
{
    ASSERT_TRUE(report.Create());
    EXPECT_EQ(report.GetWindowText(), L"Error configuration report MACHINE");
    report.SetText(L"first\nsecond");
    EXPECT_THAT(RowsOf(report, 1111), ElementsAre(L"first", L"second"));
    EXPECT_TRUE(report.IsShown());
    EXPECT_TRUE(report.IsWindowEnabled());
    report.SetText(L"");
    EXPECT_THAT(RowsOf(report, 1111), ElementsAre());
    EXPECT_FALSE(report.IsShown());
}

TEST_F(TextReportTest, ClosedReportShowsAgainWhenItHoldsText)
{
    ASSERT_TRUE(report.Create());
    report.SetText(L"fault");
    ASSERT_TRUE(plat::DialogDriver(report).Click(plat::IDOK));
    EXPECT_FALSE(report.IsShown());
    report.ShowIfNotEmpty();
    EXPECT_TRUE(report.IsShown());
}

} // namespace
