#pragma once

// A host session with VyrRsw loaded over a Calibset holding its configuration:
// the race switch table (ON 200, OFF 800), a measurement-input table whose race
// switch is calculated from a variable ranging 0 to 1000, and the ways the
// tests drive it.

#include "../RswControls.h"

#include "host/Testing.h"

#include <plat/Constants.h>
#include <plat/Text.h>
#include <plat/Trackbar.h>

#include <functional>
#include <string>
#include <vector>

namespace rswtest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kTable = 0x100, kInputs = 0x102, kSwitch = 0x00010300, kMeasured = 0x400,
                         kOther = 0x401;
inline constexpr uint16_t kCalculatedSwitch = 0xFFFD;

// The measurement-input table: one record before the switch's, then the switch
// of that type calculated from measured.
inline std::vector<uint16_t> Inputs(uint16_t type = kCalculatedSwitch, int32_t measured = kMeasured)
{
    std::vector<uint16_t> body(32, 0);
    body[0] = 0x555;
    body[6] = 0x300;
    body[16] = static_cast<uint16_t>(kSwitch & 0xFFFF);
    body[17] = static_cast<uint16_t>(kSwitch >> 16);
    body[16 + 6] = type;
    body[16 + 8] = static_cast<uint16_t>(measured & 0xFFFF);
    body[16 + 9] = static_cast<uint16_t>(static_cast<uint32_t>(measured) >> 16);
    return Sized16(body);
}

class RswTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        rsw = &host.Load("VyrRsw");
        host.calibset.Add(Object::Of("TAB_CNFRSW", 0x99, Sized32({kTable, kInputs, kSwitch})));
        Object& table = host.calibset.Add(Object::Of("TAB_RSW", kTable, Sized16({200, 800})));
        table.flags = kClassChecked;
        table.text = "Race switch";
        host.calibset.Add(Object::Of("TAB_CNFSEN", kInputs, Inputs())).flags = kClassChecked;
        host.calibset.Add(Object::Of("RACE_SWITCH", kSwitch, 0));
        AddMeasured("OIL_TEMP", kMeasured, "Oil temperature", {0, 1000});
        AddMeasured("WATER_TEMP", kOther, "Water temperature", {0, 100});
        rsw->Watch("TAB_RSW", "VALSETRSW");
        rsw->Watch("TAB_CNFSEN", "SENSETRSW");
    }

    void AddMeasured(const std::string& name, int32_t id, const std::string& title,
                     std::pair<int32_t, int32_t> range)
    {
        Object& measured = host.calibset.Add(Object::Of(name, id, 0));
        measured.text = title;
        measured.range = range;
    }

    void Open(uint32_t index = 9)
    {
        rsw->Open(index, "TAB_CNFRSW");
        Forget();
    }

    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
        host.user.dialogs.clear();
        host.user.helpPopups.clear();
    }

    // The two trackbars' positions, ON first, as the dialog opened.
    std::pair<int, int> OpenDialog(int button = plat::IDCANCEL)
    {
        std::pair<int, int> positions{-9999, -9999};
        Answer(button,
               [&](plat::Dialog&, plat::DialogDriver& driver) {
                   positions = {Position(driver, IDC_ON_TRACKBAR), Position(driver, IDC_OFF_TRACKBAR)};
               });
        rsw->Call("DEBSETRSW", 9, "DEB_RSW");
        return positions;
    }

    static int Position(plat::DialogDriver& driver, int trackbar)
    {
        return driver.Control<plat::Trackbar>(trackbar)->GetPos();
    }

    static std::vector<std::string> ReportRows() { return HostTest::ReportRows(IDD_REPORT, IDC_REPORT_LIST); }

    // The error marks sent on the table, in order.
    std::vector<Block> Marks() const
    {
        std::vector<Block> marks;
        for (const auto& request : host.log.Of(ACT_SET_ERROR_MARK, "TAB_RSW"))
            marks.push_back(request.payload);
        return marks;
    }

    std::vector<uint16_t> Table()
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At("TAB_RSW").value);
    }

    host::Module* rsw = nullptr;
};

} // namespace rswtest
