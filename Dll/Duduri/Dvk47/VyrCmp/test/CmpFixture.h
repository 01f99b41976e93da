#pragma once

// A host session with VyrCmp loaded over a Calibset holding its configuration of two commands
// (command tables, maps and state texts) and two selectable variables, and the ways the tests
// drive it.

#include "CmpControls.h"

#include "host/Testing.h"

#include <plat/Constants.h>
#include <plat/Dialog.h>
#include <plat/DialogDriver.h>
#include <plat/ListView.h>
#include <plat/Text.h>

#include <functional>
#include <string>
#include <vector>

namespace cmptest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kTableA = 0x100, kMapA = 0x101, kTableB = 0x102, kMapB = 0x103;
inline constexpr int32_t kInputA = 0x00120034, kInputB = 0x00560078;
inline constexpr int32_t kSel = 0x1;

// A command table: its structure marks and the vertical and horizontal input pairs.
inline std::vector<uint16_t> CommandTable(uint16_t vLow = 0, uint16_t vHigh = 0xFFFF, uint16_t hLow = 0,
                                          uint16_t hHigh = 0xFFFF)
{
    return Sized16({2, 3, 5, vLow, vHigh, hLow, hHigh});
}

class CmpTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        cmp = &host.Load("VyrCmp");
        host.calibset.Add(Object::Of("TAB_CNFCMP", 0x99, Sized32({kTableA, kMapA, kTableB, kMapB})));
        AddCommand("TAB_CMPA", kTableA, "MAP_CMPA", kMapA, "Command A");
        AddCommand("TAB_CMPB", kTableB, "MAP_CMPB", kMapB, "Command B");
        AddInput("IN_A", kInputA, "Input A");
        AddInput("IN_B", kInputB, "Input B");
        for (const char* list :
             {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
            host.calibset.userValues[list] = kSel;
        cmp->Watch("TAB_CMPA", "VALSETCMP");
        cmp->Watch("TAB_CMPB", "VALSETCMP");
    }

    void AddCommand(const std::string& table, int32_t tableId, const std::string& map, int32_t mapId,
                    const std::string& title)
    {
        Object& command = host.calibset.Add(Object::Of(table, tableId, CommandTable()));
        command.flags = kClassChecked;
        command.text = title;
        Object& mapObject = host.calibset.Add(Object::Of(map, mapId, Sized16({1, 1, 0, 0})));
        mapObject.kind = Kind::Map;
        mapObject.text = title + " map";
        host.calibset.Add(Object::Of("ETAT_" + table, tableId + 0x1000, std::string()));
    }

    void AddInput(const std::string& name, int32_t id, const std::string& title)
    {
        Object& input = host.calibset.Add(Object::Of(name, id, 0));
        input.attr10 = 1;
        input.categoryMask = kSel;
        input.text = title;
    }

    void Open(uint32_t index = 9)
    {
        cmp->Open(index, "TAB_CNFCMP");
        Forget();
    }

    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
        host.user.dialogs.clear();
    }

    // The next dialog: `step` acts on it, then the user presses button.
    void Answer(int button, std::function<void(plat::Dialog&, plat::DialogDriver&)> step = {})
    {
        host.user.QueueDialog(
            [button, step](plat::DialogDriver& driver)
            {
                if (step)
                    step(*driver.Get(), driver);
                driver.Click(button);
            });
    }

    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const auto& box : host.user.messageBoxes)
            texts.push_back(plat::WideToAnsi(box.request.text));
        return texts;
    }

    std::vector<std::string> EndedActions() const
    {
        std::vector<std::string> names;
        for (const auto& request : host.log.Of(ACT_END_ACTION))
            names.push_back(request.name);
        return names;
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

    std::string StateText(const std::string& table)
    {
        return std::get<std::string>(host.calibset.At("ETAT_" + table).value);
    }
    std::vector<uint16_t> Table(const std::string& name)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(name).value);
    }
    std::pair<int32_t, int32_t> Inputs(const std::string& map)
    {
        const Object& object = host.calibset.At(map);
        return {object.verticalInput, object.horizontalInput};
    }

    host::Module* cmp = nullptr;
};

} // namespace cmptest
