#pragma once

// A host session with the strategy test module FixStr loaded and opened on its table, and the
// ways the tests drive it.

#include "FixStr/StrControls.h"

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

namespace fwtest
{

using namespace host;

inline const host::ModuleInfo kFixStr{"FixStr", "FIXSTR100", "SETSTR"};

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
// The class bits of the user lists the fixture's host answers.
inline constexpr int32_t kSel = 0x1, kSxc = 0x2, kSyc = 0x4, kPil = 0x8, kPid = 0x10, kRme = 0x20,
                         kRxc = 0x40, kRyc = 0x80;

// The fixture's table body after its size word: the header, then four identifier pairs.
inline std::vector<uint16_t> StrTable(std::vector<uint16_t> pairs = {0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0,
                                                                     0xFFFF},
                                      std::vector<uint16_t> header = {2, 3, 5})
{
    header.insert(header.end(), pairs.begin(), pairs.end());
    return header;
}

class FixStrTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        str = &host.Load(kFixStr, host.Bin() / "FixStr.so");
        host::Object& table =
            host.calibset.Add(host::Object::Of("TAB_STR", 0x100, host::Sized16(StrTable())));
        table.flags = kClassChecked;
        table.text = "Strategy table";
        host.calibset.Add(host::Object::Of("FIX_INPUTS", 0x101, 0));
        for (const char* map : {"MAP_A", "MAP_B"})
        {
            host::Object& object = host.calibset.Add(host::Object::Of(map, 0, host::Sized16({1, 1, 0, 0})));
            object.kind = host::Kind::Map;
            object.text = std::string("Title of ") + map;
        }
        const std::vector<std::pair<const char*, int32_t>> lists{
            {"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTSXC", kSxc}, {"VALUSER_LSTSYC", kSyc},
            {"VALUSER_LSTPIL", kPil}, {"VALUSER_LSTPID", kPid}, {"VALUSER_LSTRME", kRme},
            {"VALUSER_LSTRXC", kRxc}, {"VALUSER_LSTRYC", kRyc}};
        for (const auto& [name, mask] : lists)
            host.calibset.userValues[name] = mask;
        str->Watch("TAB_STR", "VALSETSTR");
        str->Watch("FIX_INPUTS", "SENSETSTR");
    }

    void Open(uint32_t index = 9)
    {
        str->Open(index, "TAB_STR");
        Forget();
    }

    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
        host.user.dialogs.clear();
    }

    void Connect(uint32_t index = 9) { host.calibset.Doc(static_cast<int32_t>(index)).connection = 1; }

    // The next dialog: `step` acts on it (the dialog and the driver), then the user presses button.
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

    host::Object& AddVariable(const std::string& name, int32_t id, int32_t classes, const std::string& title)
    {
        host::Object& object = host.calibset.Add(host::Object::Of(name, id, 0));
        object.attr10 = 1;
        object.categoryMask = classes;
        object.text = title;
        return object;
    }

    size_t Checks() const { return host.log.Count(ACT_SET_ERROR_MARK); }
    size_t Writes() const { return host.log.Count(ACT_WRITE_VALUE); }

    std::vector<std::string> EndedActions() const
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

    std::vector<uint16_t> Table()
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At("TAB_STR").value);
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

    host::Module* str = nullptr;
};

} // namespace fwtest
