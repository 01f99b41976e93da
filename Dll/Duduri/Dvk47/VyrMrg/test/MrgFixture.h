#pragma once

// A host session with VyrMrg loaded over a Calibset holding its configuration, its table, the
// rev averaging map and one selectable variable, and the ways the tests drive it.

#include "MrgControls.h"

#include "host/Testing.h"

#include <plat/Constants.h>
#include <plat/Dialog.h>
#include <plat/DialogDriver.h>
#include <plat/ListView.h>
#include <plat/Text.h>

#include <functional>
#include <string>
#include <vector>

namespace mrgtest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kTableId = 0x100, kMapId = 0x101;
inline constexpr int32_t kInputA = 0x00120034;
inline constexpr int32_t kSel = 0x1;

// The rev averaging table: its header and the vertical input pair.
inline std::vector<uint16_t> MrgTable(uint16_t low = 0, uint16_t high = 0xFFFF, uint16_t first = 1,
                                      uint16_t second = 2)
{
    return Sized16({first, second, low, high});
}

class MrgTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        mrg = &host.Load("VyrMrg");
        host.calibset.Add(Object::Of("TAB_CNFMRG", 0x99, Sized32({kTableId, kMapId})));
        Object& table = host.calibset.Add(Object::Of("TAB_MRG", kTableId, MrgTable()));
        table.flags = kClassChecked;
        table.text = "Rev averaging table";
        Object& map = host.calibset.Add(Object::Of("MAP_MRG", kMapId, Sized16({1, 1, 0, 0})));
        map.kind = Kind::Map;
        map.text = "Rev averaging map";
        Object& input = host.calibset.Add(Object::Of("IN_A", kInputA, 0));
        input.attr10 = 1;
        input.categoryMask = kSel;
        input.text = "Input A";
        for (const char* list :
             {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
            host.calibset.userValues[list] = kSel;
        mrg->Watch("TAB_MRG", "VALSETMRG");
    }

    void Open(uint32_t index = 9)
    {
        mrg->Open(index, "TAB_CNFMRG");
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

    std::vector<std::string> ReportRows() const
    {
        plat::Dialog* report = plat::FindOpenDialog(IDD_REPORT);
        auto* list = report ? report->Find<plat::ListView>(IDC_REPORT_LIST) : nullptr;
        std::vector<std::string> rows;
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.push_back(plat::WideToAnsi(list->GetItemText(i, 0)));
        return rows;
    }

    // The error marks sent on the table, in order.
    std::vector<Block> Marks() const
    {
        std::vector<Block> marks;
        for (const auto& request : host.log.Of(ACT_SET_ERROR_MARK, "TAB_MRG"))
            marks.push_back(request.payload);
        return marks;
    }

    std::vector<uint16_t> Table()
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At("TAB_MRG").value);
    }
    int32_t Bound() { return host.calibset.At("MAP_MRG").verticalInput; }

    host::Module* mrg = nullptr;
};

} // namespace mrgtest
