// The coil loading action through the exports: finding the map, its checks, the dialog's edits
// and refusals, the write, the host's map edition and the transmission.
#include "CoilDialog.h"
#include "CoilLoadMap.h"
#include "MisFixture.h"

#include <plat/Button.h>
#include <plat/Edit.h>

#include <gmock/gmock.h>

#include <cstdint>

namespace mistest
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vyrmis::LoadTimes;

constexpr const char* kMap = "MAP_CBO";
constexpr const char* kAction = "SET_CBO";
constexpr int32_t kAxis1 = 0x31, kAxis2 = 0x32;
constexpr std::array<int, 5> kEdits{IDC_TIME_8V, IDC_TIME_10V, IDC_TIME_12V, IDC_TIME_14V, IDC_TIME_16V};

// A map of two speeds (1000 and 2000 RPM) by the five voltages.
std::vector<uint16_t> SlowMap()
{
    return Sized16({2,     5,     0, 2, 0, 0, 0, 0xFFFF, 1000, 2000, 8000, 10000, 12000,
                    14000, 16000, 1, 2, 3, 4, 5, 6,      7,    8,    9,    10});
}

std::vector<uint16_t> Words(uint16_t bytes, std::vector<std::pair<size_t, uint16_t>> set)
{
    std::vector<uint16_t> words(bytes / 2, 0);
    words[0] = bytes;
    for (const auto& [word, value] : set)
        words.at(word) = value;
    return words;
}

class Coil : public MisTest
{
protected:
    void SetUp() override
    {
        MisTest::SetUp();
        Object& map = host.calibset.Add(Object::Of(kMap, 0x600, SlowMap()));
        map.kind = Kind::Map;
        map.flags = kClassOne;
        map.axis1 = kAxis1;
        map.axis2 = kAxis2;
        host.calibset.Add(Object::Of("TAB_CNFENG", 0x601, Words(68, {{6, 4}, {20, 0x1}}))).flags = kClassOne;
        host.calibset.Add(Object::Of("TAB_CNFVLM", 0x602, Words(34, {{11, 0x0103}}))).flags = kClassOne;
        host.calibset.actionTargets[kAction] = kMap;
    }

    static void TypeTimes(plat::DialogDriver& driver, const LoadTimes& times)
    {
        for (size_t k = 0; k < times.size(); ++k)
            driver.Type(kEdits[k], std::to_wstring(times[k]));
    }

    static std::vector<std::wstring> Edits(plat::Dialog& dialog)
    {
        std::vector<std::wstring> texts;
        for (int id : kEdits)
            texts.push_back(dialog.GetDlgItemText(id));
        return texts;
    }

    std::vector<uint16_t> StoredMap()
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(kMap).value);
    }
};

TEST_F(Coil, OkWritesTheComputedMapShowsItToTheHostAndSendsIt)
{
    Connect();
    Answer(plat::IDOK,
           [](plat::Dialog& dialog, plat::DialogDriver& driver)
           {
               // No speed of 3000 or more in the map: every time starts at 10000.
               EXPECT_THAT(Edits(dialog), ElementsAre(L"10000", L"10000", L"10000", L"10000", L"10000"));
               EXPECT_EQ(dialog.GetDlgItemText(IDC_CYLINDERS), L"4");
               EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_DISTRIBUTED));
               TypeTimes(driver, {4000, 3500, 3000, 2500, 2000});
           });
    mis->Call("DEBSETCBO", kMachine, kAction);
    ASSERT_EQ(host.user.dialogs.size(), 1u);
    EXPECT_EQ(host.user.dialogs[0].caption, L"Ignition coil loading MACHINE");
    const std::vector<uint16_t> map = StoredMap();
    ASSERT_EQ(map.size(), 68u);
    EXPECT_THAT(std::vector<uint16_t>(map.begin() + 9, map.begin() + 18),
                ElementsAre(100, 200, 500, 1000, 6315, 7058, 8000, 9230, 10909));
    ASSERT_EQ(host.MapEditRequests().size(), 1u);
    EXPECT_EQ(host.MapEditRequests()[0].vertical, kAxis1);
    EXPECT_EQ(host.MapEditRequests()[0].horizontal, kAxis2);
    ASSERT_EQ(host.Transmissions().size(), 1u);
    EXPECT_EQ(host.Transmissions()[0].name, kMap);
    EXPECT_THAT(EndedActions(), ElementsAre(kAction));
    EXPECT_THAT(host.user.messageBoxes, IsEmpty());
}

TEST_F(Coil, TimesThatIncreaseOrNoCylinderForDistributedIgnitionKeepTheDialogOpen)
{
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver& driver)
           {
               TypeTimes(driver, {2000, 2500, 3000, 3500, 4000});
               driver.PressOk();
               EXPECT_EQ(Boxes().back(),
                         "MACHINE\nThe coil load times must be decreasing with increasing tensions");
               TypeTimes(driver, {3000, 3000, 3000, 3000, 3000});
               driver.Type(IDC_CYLINDERS, L"0");
               driver.PressOk();
               EXPECT_EQ(plat::WideToAnsi(host.user.messageBoxes.back().request.text),
                         "Enter an integer between 1 and 12.");
               // Full static ignition does not use the count.
               driver.Click(IDC_FULL_STATIC);
               driver.Type(IDC_TIME_8V, L"10001");
               driver.PressOk();
               EXPECT_EQ(plat::WideToAnsi(host.user.messageBoxes.back().request.text),
                         "Enter an integer between 0 and 10000.");
               EXPECT_TRUE(driver.Open());
           });
    mis->Call("DEBSETCBO", kMachine, kAction);
    EXPECT_EQ(Writes(kMap), 0u);
    EXPECT_THAT(host.MapEditRequests(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre(kAction));
}

TEST_F(Coil, RefusedMapEditionRestoresTheFormerMapAndStaysOpen)
{
    Connect();
    host.mapEdits[kMap] = {MapEdit::Refuse, {}};
    Answer(plat::IDCANCEL,
           [&](plat::Dialog&, plat::DialogDriver& driver)
           {
               TypeTimes(driver, {3000, 3000, 3000, 3000, 3000});
               driver.PressOk();
               EXPECT_TRUE(driver.Open());
               EXPECT_EQ(Writes(kMap), 2u);
               EXPECT_EQ(StoredMap(), SlowMap());
           });
    mis->Call("DEBSETCBO", kMachine, kAction);
    EXPECT_EQ(host.MapEditRequests().size(), 1u);
    EXPECT_THAT(host.Transmissions(), IsEmpty());
    EXPECT_THAT(EndedActions(), ElementsAre(kAction));
}

TEST_F(Coil, FailedWriteEndsTheActionOnceWithoutEditionOrTransmission)
{
    Connect();
    host.faults.Fail(ACT_WRITE_VALUE, HOST_ERR_TRANSFER, {std::string(kMap), true});
    Answer(plat::IDOK);
    mis->Call("DEBSETCBO", kMachine, kAction);
    EXPECT_THAT(Boxes(), ElementsAre("MACHINE\nAction canceled\nDll transfert error"));
    EXPECT_THAT(EndedActions(), ElementsAre(kAction));
    EXPECT_THAT(host.MapEditRequests(), IsEmpty());
    EXPECT_THAT(host.Transmissions(), IsEmpty());
    EXPECT_EQ(StoredMap(), SlowMap());
}

TEST_F(Coil, MapIsTheActionTargetElseTheTextAfterTheFirstUnderscore)
{
    struct Case
    {
        std::string action;
        std::string target; // empty: the host knows none
        bool found;
    };
    const std::vector<Case> cases{
        {"OTHER", kMap, true},   {"DEB_MAP_CBO", "", true},   {"DEB_MAP_CBO", "NOT_A_MAP", true},
        {"DEB_NONE", "", false}, {"NOUNDERSCORE", "", false},
    };
    for (const Case& c : cases)
    {
        host.calibset.actionTargets.clear();
        if (!c.target.empty())
            host.calibset.actionTargets[c.action] = c.target;
        host.log.Clear();
        if (c.found)
            Answer(plat::IDCANCEL);
        mis->Call("DEBSETCBO", 5, c.action);
        EXPECT_EQ(host.log.Of(ACT_READ_VALUE, kMap).size(), c.found ? 1u : 0u) << c.action;
        EXPECT_THAT(EndedActions(), ElementsAre(c.action)) << c.action;
    }
    EXPECT_EQ(host.user.dialogs.size(), 3u);
}

TEST_F(Coil, MapAndTablesAreCheckedBeforeTheDialog)
{
    struct Case
    {
        std::string what;
        std::function<void(Calibset&)> spoil;
        std::string message;
    };
    const std::string notReceived = "MACHINE\nThe data to be tuned has not been received from the "
                                    "machine\n\nThe setting can not be done yet";
    const std::string mapUnknown =
        "MACHINE\nCoil load map format unknown\nAction canceled\nPlease contact Orvane";
    const std::string engineUnknown =
        "MACHINE\nEngine configuration table format unknown\nAction canceled\nPlease contact Orvane";
    const std::vector<Case> cases{
        {"map not received", [](Calibset& set) { set.At(kMap).flags = 0; }, notReceived},
        {"engine not received", [](Calibset& set) { set.At("TAB_CNFENG").flags = 0; }, notReceived},
        {"map axis not increasing",
         [](Calibset& set)
         {
             std::vector<uint16_t> map = SlowMap();
             map[10] = 900;
             set.At(kMap).value = map;
         },
         mapUnknown},
        {"map too short",
         [](Calibset& set) {
             set.At(kMap).value = Sized16({1, 1, 0, 0, 0, 0, 0});
         },
         mapUnknown},
        {"engine table short", [](Calibset& set) { set.At("TAB_CNFENG").value = Words(66, {}); },
         engineUnknown},
        {"flywheel table long", [](Calibset& set) { set.At("TAB_CNFVLM").value = Words(36, {}); },
         engineUnknown},
    };
    for (const Case& c : cases)
    {
        Calibset saved = host.calibset;
        c.spoil(host.calibset);
        host.user.messageBoxes.clear();
        host.log.Clear();
        mis->Call("DEBSETCBO", 5, kAction);
        EXPECT_THAT(Boxes(), ElementsAre(c.message)) << c.what;
        EXPECT_THAT(EndedActions(), ElementsAre(kAction)) << c.what;
        host.calibset = saved;
    }
    EXPECT_THAT(host.user.dialogs, IsEmpty());
}

TEST_F(Coil, DialogStartsFromTheEngineIgnitionAndTheMapsTimes)
{
    struct Case
    {
        uint16_t ignition;
        uint16_t phases;
        int checked; // 0: none
    };
    const std::vector<Case> cases{
        {0x1, 0, IDC_DISTRIBUTED},
        {0x6, 0x0103, IDC_LOST_SPARK},
        {0x4, 0x0100, IDC_LOST_SPARK},
        {0x4, 0x0003, IDC_FULL_STATIC},
        {0x0, 0x0003, 0},
    };
    host.calibset.At(kMap).value =
        vyrmis::CoilLoadMap({4000, 3500, 3000, 2500, 2000}, vyrmis::Ignition::Distributed, 4);
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_CNFENG").value = Words(68, {{6, 6}, {20, c.ignition}});
        host.calibset.At("TAB_CNFVLM").value = Words(34, {{11, c.phases}});
        Answer(plat::IDCANCEL,
               [&](plat::Dialog& dialog, plat::DialogDriver&)
               {
                   EXPECT_THAT(Edits(dialog), ElementsAre(L"3999", L"3499", L"2999", L"2499", L"1999"));
                   for (int button : {IDC_DISTRIBUTED, IDC_LOST_SPARK, IDC_FULL_STATIC})
                       EXPECT_EQ(dialog.IsDlgButtonChecked(button) != 0, button == c.checked) << c.ignition;
                   EXPECT_EQ(dialog.GetDlgItemText(IDC_CYLINDERS), L"6");
               });
        mis->Call("DEBSETCBO", 5, kAction);
    }
}

TEST_F(Coil, HelpTellsOfTheLoadTimesOrOfTheIgnition)
{
    Answer(plat::IDCANCEL,
           [](plat::Dialog&, plat::DialogDriver& driver)
           {
               for (int id : {IDC_TIME_12V, IDC_LABEL_16V, IDC_DISTRIBUTED, IDC_CYLINDERS})
                   driver.AskHelp(id);
           });
    mis->Call("DEBSETCBO", 5, kAction);
    std::vector<std::string> starts;
    for (const auto& popup : host.user.helpPopups)
        starts.push_back(plat::WideToAnsi(popup.text.substr(0, 20)));
    EXPECT_THAT(starts, ElementsAre("When the coil load m", "When the coil load m", "The ignition configu",
                                    "The ignition configu"));
}

} // namespace
} // namespace mistest
