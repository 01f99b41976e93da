#pragma once

// A host session with VyrLim loaded, its configuration CNF_LIM, the limiter table, the four maps
// and three scale input variables, and the ways the tests drive it.

#include "../LimControls.h"

#include "host/ControlViews.h"
#include "host/Testing.h"

#include <plat/ComboBox.h>
#include <plat/Constants.h>
#include <plat/Dialog.h>
#include <plat/DialogDriver.h>
#include <plat/ListView.h>
#include <plat/Text.h>

#include <functional>
#include <string>
#include <vector>

namespace limtest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kSel = 0x1;
inline constexpr int32_t kRpm = 0x00120034;
inline constexpr int32_t kGear = 0x00120035;
inline const std::vector<std::string> kMaps{"MAP_LIMCUT", "MAP_LIMPER", "MAP_LIMMOD", "MAP_LIMSLI"};

// A valid limiter table body after its size word: target 3, the seven values, every input none
// but the permission map's vertical (the engine speed).
inline std::vector<uint16_t> LimBody()
{
    std::vector<uint16_t> body{7, 16, 18, 20, 22, 24, 26, 28, 3, 9000, 4000, 300, 200, 1500, 2000, 100};
    for (int pair = 0; pair < 7; ++pair)
        body.insert(body.end(), {0, 0xFFFF});
    body[18] = kRpm & 0xFFFF;
    body[19] = kRpm >> 16;
    return body;
}

class LimTest : public HostTest
{
protected:
    void SetUp() override
    {
        lim = &host.Load("VyrLim");
        host.calibset.Add(
            Object::Of("CNF_LIM", 0x500, Sized32({0x501, 0x502, 0x503, 0x504, 0x505, 0x506, 3})));
        Object& table = host.calibset.Add(Object::Of("TAB_CNFLIMREG", 0x501, Sized16(LimBody())));
        table.flags = kClassChecked;
        table.text = "RPM limiter";
        for (size_t k = 0; k < kMaps.size(); ++k)
        {
            Object& map = host.calibset.Add(Object::Of(kMaps[k], static_cast<int32_t>(0x502 + k), 0));
            map.kind = Kind::Map;
            map.text = "Title of " + kMaps[k];
        }
        host.calibset.Add(Object::Of("LIM_STATE", 0x506, 0));
        AddVariable("ENGINE_RPM", kRpm, "Engine speed");
        AddVariable("GEAR_POS", kGear, "Gear position");
        for (const char* list :
             {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
            host.calibset.userValues[list] = kSel;
        lim->Watch("TAB_CNFLIMREG", "VALSETLIM");
    }

    void AddVariable(const std::string& name, int32_t id, const std::string& title)
    {
        Object& object = host.calibset.Add(Object::Of(name, id, 0));
        object.attr10 = 1;
        object.categoryMask = kSel;
        object.text = title;
    }

    void SetTable(std::vector<uint16_t> body) { host.calibset.At("TAB_CNFLIMREG").value = Sized16(body); }
    void SetAllowed(uint32_t allowed)
    {
        host.calibset.At("CNF_LIM").value = Sized32({0x501, 0x502, 0x503, 0x504, 0x505, 0x506, allowed});
    }

    void Open(uint32_t index = 9)
    {
        lim->Open(index, "CNF_LIM");
        Forget();
    }

    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
        host.user.dialogs.clear();
        host.user.helpPopups.clear();
    }

    // The next dialog: `step` acts on it, then the user presses button (none: the step ends it).
    void Answer(std::function<void(plat::DialogDriver&)> step, int button = plat::IDOK)
    {
        host.user.QueueDialog(
            [button, step](plat::DialogDriver& driver)
            {
                if (step)
                    step(driver);
                if (button != 0)
                    driver.Click(button);
            });
    }

    std::vector<uint16_t> Table()
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At("TAB_CNFLIMREG").value);
    }
    size_t Writes() const { return host.log.Count(ACT_WRITE_VALUE); }

    std::vector<std::string> Ended() const
    {
        std::vector<std::string> names;
        for (const auto& request : host.log.Of(ACT_END_ACTION))
            names.push_back(request.name);
        return names;
    }

    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const auto& box : host.user.messageBoxes)
            texts.push_back(plat::WideToAnsi(box.request.text));
        return texts;
    }

    std::vector<std::string> ReportRows() const
    {
        plat::Dialog* report = plat::FindOpenDialog(IDD_REPORT);
        auto* list = report ? report->Find<plat::ListView>(IDC_REPORT_LIST) : nullptr;
        std::vector<std::string> rows;
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.push_back(plat::WideToAnsi(list->GetItemText(i, 0)));
        return rows;
    }

    Module* lim = nullptr;
};

} // namespace limtest
