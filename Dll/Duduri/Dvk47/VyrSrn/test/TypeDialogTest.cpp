// The sensor type dialog: the types the record allows, the one shown checked, the texts, the
// table its OK writes, and its help.

#include "SrnFixture.h"

#include "../SrnControls.h"

#include <plat/Button.h>
#include <plat/Notifications.h>
#include <plat/Static.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace srntest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SrnTypeDialog : public SrnTest
{
protected:
    // The RPM sensor's allowed configurations (G3 of the first record).
    void AllowRpmSensor(uint32_t allowed)
    {
        auto& words = std::get<std::vector<uint32_t>>(host.calibset.At("CNF_SRN").value);
        words[5] = allowed;
    }
};

TEST_F(SrnTypeDialog, TheTableIsReducedToTheAllowedTypesAndOkWritesTheCheckedOne)
{
    struct Case
    {
        const char* what;
        uint32_t allowed;
        uint16_t word;
        int checked;
        int disabled;
        std::optional<uint16_t> written;
    };
    const std::vector<Case> cases{
        {"Hall only, inductive in the table", 2, 1, IDC_TYPE_HALL, IDC_TYPE_INDUCTIVE, 2},
        {"both types in the table", 3, 3, IDC_TYPE_INDUCTIVE, 0, 1},
        {"no type in the table", 3, 0, IDC_TYPE_INDUCTIVE, 0, 1},
        {"no change", 3, 1, IDC_TYPE_INDUCTIVE, 0, std::nullopt},
    };
    uint32_t index = 9;
    for (const Case& c : cases)
    {
        AllowRpmSensor(c.allowed);
        SetTable(0, Sized16({c.word}));
        Open(index);
        int checked = 0;
        int disabled = 0;
        Answer(
            [&](plat::DialogDriver& driver)
            {
                for (int id : {IDC_TYPE_INDUCTIVE, IDC_TYPE_HALL})
                {
                    if (driver.Get()->IsDlgButtonChecked(id) == plat::BST_CHECKED)
                        checked = id;
                    if (!driver.Control<plat::Button>(id)->IsWindowEnabled())
                        disabled = id;
                }
            });
        srn->Call("PMHTYPSRN", index, "TYP_PMH");
        EXPECT_EQ(checked, c.checked) << c.what;
        EXPECT_EQ(disabled, c.disabled) << c.what;
        const std::vector<Request> writes = host.log.Of(ACT_WRITE_VALUE, kTables[0]);
        EXPECT_EQ(writes.size(), c.written ? 1u : 0u) << c.what;
        EXPECT_EQ(Words(kTables[0]), (std::vector<uint16_t>{4, c.written.value_or(c.word)})) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre("TYP_PMH")) << c.what;
        ++index;
    }
}

TEST_F(SrnTypeDialog, TheWarningNamesTheTopDeadCentreOnlyForTheRpmSensor)
{
    Open();
    std::vector<std::wstring> tuning;
    for (const char* begin : {"PMHTYPSRN", "AD0TYPSRN"})
    {
        Answer([&](plat::DialogDriver& driver)
               { tuning.push_back(driver.Get()->GetDlgItemText(IDC_TYPE_TUNING)); },
               plat::IDCANCEL);
        srn->Call(begin, 9, "TYP");
    }
    ASSERT_EQ(tuning.size(), 2u);
    EXPECT_NE(tuning[0].find(L"tune again your Top Dead Center Reference"), std::wstring::npos);
    EXPECT_EQ(tuning[1],
              L"THE CONSEQUENCE IS A TUNING MODIFICATION OF TOP DEAD CENTER MARK IF YOU USE AN HALL "
              L"EFFECT SENSOR OR AN INDUCTIVE SENSOR, to avoid engine breaking.");
    EXPECT_THAT(HostTest::Writes(), IsEmpty());
}

TEST_F(SrnTypeDialog, TheWarningPictureIsShownWithinTheControlAndIsNoLink)
{
    Open();
    plat::Rect rect;
    bool clicked = false;
    Answer(
        [&](plat::DialogDriver& driver)
        {
            rect = driver.Control<plat::Static>(IDC_TYPE_PICTURE)->GetRect();
            clicked = driver.Click(IDC_TYPE_PICTURE);
        },
        plat::IDCANCEL);
    srn->Call("PMHTYPSRN", 9, "TYP_PMH");
    EXPECT_LE(rect.right - rect.left, 265);
    EXPECT_LE(rect.bottom - rect.top, 265);
    EXPECT_TRUE(clicked);
    EXPECT_THAT(host.user.links, IsEmpty());
}

TEST_F(SrnTypeDialog, HelpExplainsTheTypeChoiceOnly)
{
    Open();
    Answer(
        [](plat::DialogDriver& driver)
        {
            driver.AskHelp(IDC_TYPE_WARNING);
            driver.AskHelp(IDC_TYPE_HALL);
        },
        plat::IDCANCEL);
    srn->Call("PMHTYPSRN", 9, "TYP_PMH");
    ASSERT_EQ(host.user.helpPopups.size(), 1u);
    EXPECT_EQ(host.user.helpPopups[0].text.substr(0, 30), L"The ECU can give you the choic");
}

} // namespace
} // namespace srntest
