#pragma once

// For the tests of the auxiliary CAN modules, which share one design: a host session with one of
// them loaded (the bus of the test's parameter), a CAN configuration CNF_CAN of two reception
// pairs, its frame table TAB_CANFRM and reception-value table TAB_CANVAL, variables of the user
// lists, and the frame tables the tests build. Each module's test program runs the suites on its
// own bus.

#include "host/Reports.h"
#include "host/Testing.h"

#include <plat/ComboBox.h>
#include <plat/Constants.h>
#include <plat/DialogDriver.h>
#include <plat/Resources.h>
#include <plat/Text.h>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cantest
{

using namespace host;

// What the suites need to know of the bus under test.
struct CanBus
{
    std::string module;
    std::string suffix;   // of the action exports: "XCA"
    std::string display;  // the display export
    std::string label;    // the reception labels' prefix: "XC"
    bool readsRme = true; // VALUSER_LSTRME is one of its user lists
    uint16_t capabilityBits = 0xFF00;
    uint32_t editorTemplate = 1011;
    uint32_t busTypeTemplate = 1010;
    uint32_t tooManyFramesText = 18310;
};

inline std::ostream& operator<<(std::ostream& out, const CanBus& bus)
{
    return out << bus.module;
}

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kSel = 0x1, kInf = 0x2, kRme = 0x4;
inline constexpr uint32_t kFrameTableId = 0x00300002, kValueTableId = 0x00300003;
inline constexpr uint32_t kRx0 = 0x00200001, kRx1 = 0x00200002;
inline constexpr uint32_t kInit0 = 0x00210001, kInit1 = 0x00210002;
// Emission variables: kind 1 of the selectable list, kind 3 of the informative one.
inline constexpr uint32_t kRpm = 0x00010005, kWater = 0x00030007;
inline constexpr uint16_t kOstrik = 0x8000, k1M = 0x4000, k500K = 0x2000;
inline constexpr uint32_t EMISSION = 0x40000000, LONG_ID = 0x80000000;

struct Slot
{
    uint32_t variable = 0; // 0: none
    uint16_t value = 0;
    uint16_t positions = 0x0100;
};

struct Frame
{
    Frame() = default;
    Frame(uint16_t period, uint32_t id, std::vector<Slot> slots = {})
        : period(period), id(id), slots(std::move(slots))
    {
    }

    uint16_t period = 10;
    uint32_t id = EMISSION | 0x100; // with the emission and 29-bit bits
    std::vector<Slot> slots;
};

inline bool IsReception(const Frame& frame)
{
    return (frame.id & EMISSION) == 0;
}

// A sound frame table of these frames: its directory and reception list made from them.
inline std::vector<uint16_t> FrameTable(uint16_t busType, const std::vector<Frame>& frames,
                                        uint16_t maskType = 0)
{
    std::vector<uint16_t> body;
    std::vector<size_t> directory;
    std::vector<uint32_t> receptions;
    for (const Frame& frame : frames)
    {
        if (IsReception(frame))
            receptions.push_back(frame.id);
        body.insert(body.end(),
                    {frame.period, static_cast<uint16_t>(frame.id), static_cast<uint16_t>(frame.id >> 16),
                     static_cast<uint16_t>(frame.slots.size())});
        for (const Slot& slot : frame.slots)
        {
            if (slot.variable & 0xFFFF)
                directory.push_back(body.size());
            const uint16_t kind = slot.variable ? static_cast<uint16_t>(slot.variable >> 16) : 0xFFFF;
            body.insert(body.end(), {static_cast<uint16_t>(slot.variable), kind, slot.value, slot.positions});
        }
    }
    const size_t first = directory.size() + 2 * receptions.size() + 5;
    std::vector<uint16_t> words{static_cast<uint16_t>(directory.size())};
    for (const size_t at : directory)
        words.push_back(static_cast<uint16_t>(first + at - 1));
    words.push_back(maskType);
    words.push_back(static_cast<uint16_t>(receptions.size()));
    for (const uint32_t id : receptions)
        words.insert(words.end(), {static_cast<uint16_t>(id), static_cast<uint16_t>(id >> 16)});
    words.push_back(busType);
    words.insert(words.end(), body.begin(), body.end());
    return Sized16(words);
}

// One emission frame of constants and one reception frame carrying the first reception variable.
inline std::vector<uint16_t> SoundTable()
{
    return FrameTable(kOstrik, {{10, EMISSION | 0x100, {{kRpm, 0, 0x0100}, {0, 7, 0x0302}}},
                                {100, 0x200, {{kRx0, 50, 0x0100}}}});
}

// Rows written "#18008" stand for the lines of that text of the module's table.
inline std::vector<std::string> Expand(const std::vector<std::string>& rows,
                                       const std::function<std::string(uint32_t)>& text)
{
    std::vector<std::string> lines;
    for (const std::string& row : rows)
    {
        if (row.empty() || row[0] != '#')
        {
            lines.push_back(row);
            continue;
        }
        const std::string full = text(static_cast<uint32_t>(std::stoul(row.substr(1))));
        for (size_t start = 0;;)
        {
            const size_t end = full.find('\n', start);
            lines.push_back(full.substr(start, end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    return lines;
}

inline plat::ComboBox& Combo(plat::DialogDriver& d, int id)
{
    return *d.Control<plat::ComboBox>(id);
}

inline std::wstring Selected(plat::DialogDriver& d, int id)
{
    plat::ComboBox& combo = Combo(d, id);
    return combo.GetLBText(combo.GetCurSel());
}

inline std::wstring TextOf(plat::DialogDriver& d, int id)
{
    return d.Control<plat::Window>(id)->GetWindowText();
}

class CanTest : public HostTest, public ::testing::WithParamInterface<CanBus>
{
protected:
    void SetUp() override
    {
        bus = GetParam();
        can = &host.Load(bus.module);
        host.calibset.Add(Object::Of("CNF_CAN", 0x00300001, Sized32(Configuration())));
        Object& frames = host.calibset.Add(Object::Of("TAB_CANFRM", kFrameTableId, SoundTable()));
        frames.flags = kClassChecked;
        Object& values = host.calibset.Add(Object::Of("TAB_CANVAL", kValueTableId, Sized16({100, 200})));
        values.flags = kClassChecked;
        AddVariable("CAN_0", kRx0, kSel, "Can input 0");
        AddVariable("CAN_1", kRx1, kSel, "Can input 1");
        AddVariable("CAN_INIT_0", kInit0, 0, "Init 0").value = 100;
        AddVariable("CAN_INIT_1", kInit1, 0, "Init 1").value = 200;
        AddVariable("ENGINE_RPM", kRpm, kSel, "Engine speed");
        AddVariable("WATER_TEMP", kWater, kInf, "Water temperature");
        host.calibset.At("CAN_0").textsAll = {"first", "second"};
        host.calibset.At("CAN_1").textsAll = {"first"};
        host.calibset.userValues = {
            {"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTINF", kInf}, {"VALUSER_LSTRME", kRme}};
        can->Watch("TAB_CANFRM", Export("VAL"));
        can->Watch("TAB_CANVAL", Export("VER"));
    }

    // Word 0 (the size) comes from Sized32.
    static std::vector<uint32_t> Configuration()
    {
        return {kFrameTableId, kValueTableId, 2, kOstrik | k1M | k500K, 0, kRx0, kInit0, kRx1, kInit1};
    }

    Object& AddVariable(const std::string& name, uint32_t id, int32_t classes, const std::string& title)
    {
        Object& object = host.calibset.Add(Object::Of(name, static_cast<int32_t>(id), 0));
        object.attr10 = 1;
        object.categoryMask = classes;
        object.text = title;
        return object;
    }

    std::string Export(const std::string& action) const { return action + "SET" + bus.suffix; }
    void Call(const std::string& action, uint32_t index, const std::string& name)
    {
        can->Call(Export(action), index, name);
    }

    void Open(uint32_t index = 9) { can->Open(index, "CNF_CAN"); }
    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
    }
    void SetTable(std::vector<uint16_t> words) { host.calibset.At("TAB_CANFRM").value = std::move(words); }
    std::vector<uint16_t> Table()
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At("TAB_CANFRM").value);
    }

    // The report's rows, empty while it is hidden or missing.
    static std::vector<std::string> Rows()
    {
        for (const ReportView& view : OpenReports())
        {
            if (view.templateId != 1009 || !view.visible)
                continue;
            std::vector<std::string> rows;
            for (const std::wstring& row : view.rows)
                rows.push_back(plat::WideToAnsi(row));
            return rows;
        }
        return {};
    }

    // Whether the save goes through.
    bool Saves() { return can->Save(9, "CNF_CAN"); }
    bool Saves(uint32_t index) { return can->Save(index, "CNF_CAN"); }

    // The setting action with the user's acts on its dialog (left open: cancelled), then its cancel.
    void Setting(std::function<void(plat::DialogDriver&)> step, uint32_t index = 9)
    {
        host.user.QueueDialog(std::move(step));
        Call("DEB", index, "ACT_CAN");
        Call("RST", index, "ACT_CAN");
    }

    // A text of the module's own string table.
    std::string Text(uint32_t id) const
    {
        void* library = dlopen((host.Bin() / (bus.module + ".so")).c_str(), RTLD_NOW | RTLD_NOLOAD);
        auto* resources =
            library ? reinterpret_cast<const plat::ResourceBundle* (*)()>(dlsym(library, "PlatResources"))
                    : nullptr;
        const std::wstring* text = resources ? resources()->FindString(id) : nullptr;
        if (library)
            dlclose(library);
        return text ? plat::WideToAnsi(*text) : std::string();
    }

    size_t Writes(const std::string& name) const { return host.log.Of(ACT_WRITE_VALUE, name).size(); }

    CanBus bus;
    Module* can = nullptr;
};

} // namespace cantest
