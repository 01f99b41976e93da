#pragma once

// A VyrPil session on the host stand-in: a Calibset of pilot modules built in code, and the views
// of what the host sees (report rows, messages, written records and texts).

#include "host/Testing.h"

#include "PilotTypes.h"

#include "Framework/Host/RequestCodes.h"

#include <plat/Dialog.h>
#include <plat/ListView.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vyrpil::test
{

inline constexpr const char* kConfig = "TAB_CNFPIL";
inline constexpr const char* kLimits = "TAB_LIMPIL";
inline constexpr const char* kOrder = "TAB_ORDPIL";
inline constexpr const char* kInputs = "TAB_CNFSEN";
inline constexpr int32_t kClassPlus = static_cast<int32_t>(0x80000000);

// Scale input variables and a measurement of the measurement-input table.
inline constexpr uint32_t VAR_IN1 = 0x300, VAR_IN2 = 0x301, MES_WATER = 0x310, RAW_WATER = 0x311;
inline constexpr uint32_t NO_NAME = 0x3FF;

// One module: its record's words 4 to 10 and its allowed-type word.
struct ModuleSetup
{
    uint16_t word = 0;
    uint16_t first = 0, second = 0;
    uint32_t vertical = 0, horizontal = 0;
    uint32_t allowed = 0xE3FF;
};

inline uint32_t RecordId(size_t i)
{
    return 0x1000 + static_cast<uint32_t>(i);
}
inline uint32_t MapId(size_t i)
{
    return 0x2000 + static_cast<uint32_t>(i);
}
inline uint32_t VariableId(size_t i)
{
    return 0x3000 + static_cast<uint32_t>(i);
}
inline uint32_t ObjectId(size_t i)
{
    return 0x4000 + static_cast<uint32_t>(i);
}
inline std::string RecordName(size_t i)
{
    return "PIL_CNF" + std::to_string(i);
}
inline std::string MapName(size_t i)
{
    return "MAP_PIL" + std::to_string(i);
}
// Names carry the module number in hexadecimal after their first underscore.
inline std::string VariableName(size_t i)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(i));
    return std::string("PIL_") + hex;
}
inline std::string ObjectName(size_t i)
{
    return "TXT_PIL" + std::to_string(i);
}

inline std::vector<uint16_t> Record(const ModuleSetup& m)
{
    return host::Sized16({2, 6, 8, m.word, m.first, m.second, uint16_t(m.vertical & 0xFFFF),
                          uint16_t(m.vertical ? m.vertical >> 16 : 0xFFFF), uint16_t(m.horizontal & 0xFFFF),
                          uint16_t(m.horizontal ? m.horizontal >> 16 : 0xFFFF)});
}

// Every type's cells from 0 to 0xFFFF (average to 0x7FFF), at most eight modules of each.
inline std::vector<uint32_t> Limits()
{
    std::vector<uint32_t> body;
    for (int t = 1; t <= 10; ++t)
        body.insert(body.end(), {0, t == 2 ? 0x7FFFu : 0xFFFFu, 8});
    return body;
}

// A measurement-input table record: measurement id, raw value id, channel, parameters, the
// source variable and the error replacement.
inline std::vector<uint16_t> MeasurementRecord(uint32_t measurement, uint32_t raw, uint16_t channel,
                                               uint16_t parameters, uint32_t source, uint32_t replacement)
{
    return {uint16_t(measurement),
            uint16_t(measurement >> 16),
            uint16_t(raw),
            uint16_t(raw >> 16),
            0,
            0xFFFF,
            channel,
            parameters,
            uint16_t(source),
            uint16_t(source >> 16),
            uint16_t(replacement),
            uint16_t(replacement >> 16),
            0,
            0xFFFF,
            0,
            0xFFFF};
}

class VyrPilTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        pil = &host.Load("VyrPil");
        for (const char* begin : {"INISETPIL", "NORSETPIL", "COPSETPIL", "COLSETPIL", "COSSETPIL"})
            pil->DeclareBegin(begin);
        for (const char* list : {"VALUSER_LSTSEL", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC"})
            host.calibset.userValues[list] = 0x10;
        for (auto [name, id] : {std::pair{"VAR_IN1", VAR_IN1}, {"VAR_IN2", VAR_IN2}})
        {
            host::Object& input = Add(name, id, int32_t{0});
            input.text = std::string("Input ") + name;
            input.attr10 = 1;
            input.categoryMask = 0x10;
        }
        Add("MES_WATER", MES_WATER, int32_t{0}).text = "Water temperature";
        Add("RAW_WATER", RAW_WATER, int32_t{0});
    }

    host::Object& Add(const std::string& name, uint32_t id, host::Value value)
    {
        return host.calibset.Add(host::Object::Of(name, static_cast<int32_t>(id), std::move(value)));
    }

    // A Calibset whose configuration lists these modules, with every table it names.
    void Build(const std::vector<ModuleSetup>& modules)
    {
        std::vector<uint32_t> config{0, 0x101, 0x102, 0x103};
        std::vector<uint16_t> order;
        for (size_t i = 0; i < modules.size(); ++i)
        {
            config.insert(config.end(),
                          {RecordId(i), MapId(i), VariableId(i), ObjectId(i), modules[i].allowed});
            order.push_back(static_cast<uint16_t>(i));
            host::Object& record = Add(RecordName(i), RecordId(i), Record(modules[i]));
            record.flags = kClassPlus;
            record.text = "Module " + std::to_string(i);
            record.textsAll = {"record"};
            host::Object& map = Add(MapName(i), MapId(i), host::Sized16({1, 1, 0, 0, 0}));
            map.kind = host::Kind::Map;
            map.textsAll = {"map", ""};
            host::Object& variable = Add(VariableName(i), VariableId(i), int32_t{0});
            variable.textsAll = {"variable"};
            variable.text = "Variable " + std::to_string(i);
            Add(ObjectName(i), ObjectId(i), std::string());
        }
        config[0] = static_cast<uint32_t>(4 * config.size());
        Add(kConfig, 0x100, config);
        Add(kLimits, 0x101, host::Sized32(Limits()));
        Add(kOrder, 0x102, host::Sized16(order)).flags = kClassPlus;
        Add(kInputs, 0x103, host::Sized16(MeasurementRecord(MES_WATER, RAW_WATER, 0x0101, 0, 0, 0))).flags =
            kClassPlus;
        for (size_t i = 0; i < modules.size(); ++i)
            pil->Watch(RecordName(i), "VALSETPIL");
        pil->Watch(kOrder, "ORDSETPIL");
        pil->Watch(kInputs, "SENSETPIL");
    }

    // The modules with their maps received from the machine and a text in each text list of
    // their variables and maps, as a copy and a paste need them.
    void BuildPastable(const std::vector<ModuleSetup>& modules)
    {
        Build(modules);
        for (size_t m = 0; m < modules.size(); ++m)
        {
            host.calibset.At(MapName(m)).flags = kClassPlus;
            for (const std::string& name : {VariableName(m), MapName(m)})
            {
                host.calibset.At(name).textsA = {name};
                host.calibset.At(name).textsB = {""};
            }
        }
    }

    void Open(int32_t index = 8) { pil->Open(static_cast<uint32_t>(index), kConfig); }
    void Call(const std::string& exportName, const std::string& name, int32_t index = 8)
    {
        pil->Call(exportName, static_cast<uint32_t>(index), name);
    }
    // An edit made in the host; the export that follows the object is told.
    void Change(const std::string& name, host::Value value, int32_t index = 8)
    {
        host.ChangeObject(index, name, std::move(value));
    }

    // A SET-level begin export for an action whose target is that object.
    void Begin(const std::string& exportName, const std::string& target, int32_t index = 8)
    {
        const std::string action = "ACT_" + target;
        host.calibset.actionTargets[action] = target;
        Call(exportName, action, index);
    }
    void Connect(int32_t index = 8) { host.calibset.Doc(index).connection = 0; }
    std::vector<std::string> Transmitted() const
    {
        std::vector<std::string> names;
        for (const host::Transmission& t : host.Transmissions())
            names.push_back(t.name);
        return names;
    }

    std::vector<uint16_t> Words16(const std::string& name)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(name).value);
    }
    std::string Text(const std::string& name) { return std::get<std::string>(host.calibset.At(name).value); }

    // The report's rows, none while it does not exist.
    static std::optional<std::vector<std::wstring>> Rows()
    {
        for (plat::Dialog* dialog : plat::OpenDialogs())
        {
            if (dialog->GetWindowText().rfind(L"Pilot modules configuration errors", 0) != 0)
                continue;
            std::vector<std::wstring> rows;
            auto* list = dialog->Find<plat::ListView>(1001);
            for (int i = 0; list && i < list->GetItemCount(); ++i)
                rows.push_back(list->GetItemText(i, 0));
            return rows;
        }
        return std::nullopt;
    }
    static std::vector<std::wstring> ReportRows() { return Rows().value_or(std::vector<std::wstring>{}); }

    size_t Count(int32_t code, const std::string& name) const { return host.log.Of(code, name).size(); }

    host::Module* pil = nullptr;
};

} // namespace vyrpil::test
