// Which variables the map scale input lists offer, in the standard and the wide form, with and
// without full rights, and how a current variable the user may not change is shown.

#include "FixStrModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fwtest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::wstring kNoData = L"NO DATA";
constexpr uint32_t kFull = 9, kRestricted = 10;

class VariableList : public FixStrTest
{
protected:
    void SetUp() override
    {
        FixStrTest::SetUp();
        for (uint32_t index : {kRestricted, kRestricted + 1})
            host.calibset.Doc(index).accessLevels[5] = 5;
    }

    // The entries of the edit dialog's vertical list (standard form), or of MAP_B's (wide form),
    // and the entry selected.
    ComboView Offered(uint32_t index, bool wide)
    {
        Open(index);
        ComboView view;
        const int combo = wide ? IDC_MAP_VERTICAL : IDC_EDIT_VERTICAL;
        Answer(plat::IDCANCEL,
               [&](plat::Dialog& dialog, plat::DialogDriver&) { view = ViewCombo(dialog, combo); });
        host.calibset.actionTargets["MAPACT"] = "MAP_B";
        str->Call(wide ? "DEBMAPSTR" : "DEBSETSTR", index, wide ? "MAPACT" : "ACT1");
        return view;
    }

    void SetCurrent(int32_t id)
    {
        const auto low = static_cast<uint16_t>(id & 0xFFFF), high = static_cast<uint16_t>(uint32_t(id) >> 16);
        host.calibset.At("TAB_STR").value = Sized16(StrTable({low, high, 0, 0xFFFF, 0, 0xFFFF, low, high}));
    }
};

TEST_F(VariableList, OffersScalarsOfTheFormsClassesGuardedByTheRights)
{
    AddVariable("V_SEL", 0x11, kSel, "Sel");
    AddVariable("V_TABLE", 0x12, kSel, "Table").kind = host::Kind::Table;
    AddVariable("V_MAP", 0x13, kSel, "Map").kind = host::Kind::Map;
    AddVariable("V_ATTR12", 0x14, kSel, "Attr12").attr12 = 0;
    AddVariable("V_ATTR10", 0x15, kSel, "Attr10").attr10 = 0;
    AddVariable("V_PIL", 0x16, kSel | kPil, "Pilot");
    AddVariable("V_RME", 0x17, kRme, "Rme");
    AddVariable("V_RXC", 0x18, kRxc, "Rxc");
    AddVariable("V_NONE", 0x19, 0x100, "Unlisted");
    struct Case
    {
        uint32_t index;
        bool wide;
        std::vector<std::wstring> entries;
    };
    const std::vector<Case> cases{
        {kRestricted, false, {kNoData, L"Sel"}},
        {kFull, false, {kNoData, L"Sel", L"Pilot"}},
        {kRestricted, true, {kNoData, L"Sel", L"Rme"}},
        {kFull, true, {kNoData, L"Sel", L"Pilot", L"Rme", L"Rxc"}},
    };
    for (const Case& c : cases)
    {
        const ComboView view = Offered(c.index, c.wide);
        EXPECT_THAT(view.entries, ElementsAreArray(c.entries)) << c.index << " wide " << c.wide;
        EXPECT_EQ(view.selected, 0);
    }
}

TEST_F(VariableList, AProtectedCurrentVariableIsShownAloneWithoutFullRights)
{
    AddVariable("V_SEL", 0x11, kSel, "Sel");
    AddVariable("V_PIL", 0x16, kSel | kPil, "Pilot");
    SetCurrent(0x16);
    EXPECT_THAT(Offered(kRestricted, false).entries, ElementsAre(L"Pilot"));
    const ComboView full = Offered(kFull, false);
    EXPECT_THAT(full.entries, ElementsAre(kNoData, L"Sel", L"Pilot"));
    EXPECT_EQ(full.selected, 2);

    // A class that cannot be read locks it too; the title that cannot be read shows "NO DATA".
    host.faults.Fail(ACT_GET_CATEGORY_MASK, HOST_ERR_DATA, {std::string("V_PIL")});
    host.faults.Fail(ACT_GET_VARIABLE_TEXT, HOST_ERR_DATA, {std::string("V_PIL")});
    const ComboView locked = Offered(kRestricted + 1, true);
    EXPECT_THAT(locked.entries, ElementsAre(kNoData));
    EXPECT_EQ(locked.selected, 0);
}

TEST_F(VariableList, ACurrentVariableNotOfferedSelectsTheEmptyChoice)
{
    AddVariable("V_SEL", 0x11, kSel, "Sel");
    AddVariable("V_RME", 0x17, kRme, "Rme");
    SetCurrent(0x17);
    const ComboView view = Offered(kRestricted, false);
    EXPECT_THAT(view.entries, ElementsAre(kNoData, L"Sel"));
    EXPECT_EQ(view.selected, 0);
}

TEST_F(VariableList, FailingRequestsLeaveTheirNameOutAndTheDialogUsable)
{
    AddVariable("V_SEL", 0x11, kSel, "Sel");
    AddVariable("V_OTHER", 0x12, kSel, "Other");
    host.faults.Fail(ACT_GET_VAR_ATTR_10, HOST_ERR_TARGET, {std::string("V_OTHER")});
    const ComboView view = Offered(kFull, false);
    EXPECT_THAT(view.entries, ElementsAre(kNoData, L"Sel"));
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll target error"));

    // Without a name list only the empty choice is left, and nothing is shown for it.
    Forget();
    host.faults.Fail(ACT_GET_NAME_LIST, HOST_ERR_DATA);
    EXPECT_THAT(Offered(kFull + 5, false).entries, ElementsAre(kNoData));
    EXPECT_THAT(host.user.messageBoxes, ::testing::IsEmpty());
}

} // namespace
} // namespace fwtest
