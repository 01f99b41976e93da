#pragma once

// A VyrSen session on the host stand-in: a Calibset of measurement inputs built in code, and the
// views of what the host sees (report rows, messages, written tables).

#include "host/ControlViews.h"
#include "host/Testing.h"

#include "Framework/Host/RequestCodes.h"

#include <plat/Dialog.h>
#include <plat/ListView.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyrsen::test
{

inline constexpr const char* kConfig = "TAB_CNFSET";
inline constexpr const char* kInputs = "TAB_SENINP";
inline constexpr const char* kMeasurementInputs = "TAB_CNFSEN";
inline constexpr const char* kBank = "VAL_BANK";
inline constexpr const char* kChannels = "TAB_SENCHN";
inline constexpr const char* kCompanion = "TAB_SENVER";
inline constexpr int32_t kClassPlus = static_cast<int32_t>(0x80000000);
inline constexpr int32_t kClassMinus = 0x40000000;

// Channel codes of the fixture's channel table.
inline constexpr uint16_t PIN1 = 0x0101, PIN2 = 0x0102, SPEED_INDUCTIVE = 0x0601, SPEED_BOTH = 0x0801,
                          AUTOMATIC = 0xFFFC, CALCULATION = 0xFFFD, NETWORK = 0xFFFE, NOT_CONNECTED = 0xFFFF;
inline constexpr uint16_t kChannelCodes[] = {PIN1,      PIN2,        SPEED_INDUCTIVE, SPEED_BOTH,
                                             AUTOMATIC, CALCULATION, NETWORK,         NOT_CONNECTED};

// Variables of each category the user lists name.
inline constexpr uint32_t VAR_SEL = 0x300, VAR_SIC = 0x301, VAR_PIL = 0x302, VAR_PIL2 = 0x303,
                          VAR_OTHER = 0x304, VAR_SEL2 = 0x305;
inline constexpr int32_t LIST_SEL = 0x10, LIST_SIC = 0x20, LIST_PIL = 0x40;

struct MeasurementSetup
{
    uint16_t channel = PIN1;
    uint16_t parameters = 0;
    uint32_t allowed = 0xF1FC;
    uint32_t flags = 0;
    uint32_t variable = 0;
    uint16_t replacementLow = 0, replacementHigh = 0;
    uint32_t activation = 0;
    uint16_t blackOut = 0, shortCircuit = 0;
    bool conversionMap = false;
    bool averageConfig = false;
    bool rawValue = false;
    int32_t bankReference = -1; // the index of the bank-1 measurement
};

inline uint32_t MeasurementId(size_t i)
{
    return 0x00010200 + static_cast<uint32_t>(i);
}
inline std::string MeasurementName(size_t i)
{
    return "MES_" + std::to_string(i);
}
inline std::string Indexed(const char* stem, size_t i)
{
    return stem + std::to_string(i);
}

// The inputs table of these measurements, in the module's layout.
inline std::vector<uint16_t> InputsTable(const std::vector<MeasurementSetup>& setups,
                                         const std::vector<uint32_t>& ids)
{
    const size_t n = ids.size();
    std::vector<uint16_t> t{0, static_cast<uint16_t>(4 * n)};
    for (size_t i = 0; i < n; ++i)
    {
        const uint16_t r = static_cast<uint16_t>(4 * n + 2 + 12 * i);
        t.insert(t.end(), {uint16_t(r - 1), uint16_t(r + 3), uint16_t(r + 5), uint16_t(r + 7)});
    }
    for (size_t i = 0; i < n; ++i)
    {
        const MeasurementSetup& m = setups[i];
        t.insert(t.end(), {uint16_t(ids[i] & 0xFFFF), uint16_t(ids[i] >> 16), m.channel, m.parameters,
                           uint16_t(m.variable & 0xFFFF), uint16_t(m.variable >> 16), m.replacementLow,
                           m.replacementHigh, uint16_t(m.activation & 0xFFFF), uint16_t(m.activation >> 16),
                           m.blackOut, m.shortCircuit});
    }
    t[0] = static_cast<uint16_t>(2 * t.size());
    return t;
}

// A conversion map of `lines` x 2 cells.
inline std::vector<uint16_t> ConversionMap(uint16_t lines, uint16_t flags = 0, uint16_t cell = 0)
{
    std::vector<uint16_t> map{0, lines, 2, flags, 0, 0, 0, 0, 0};
    for (uint16_t k = 0; k < lines + 2; ++k)
        map.push_back(static_cast<uint16_t>(10 * (k + 1)));
    map.insert(map.end(), size_t{lines} * 2, cell);
    map[0] = static_cast<uint16_t>(2 * map.size());
    return map;
}

class VyrSenTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        sen = &host.Load("VyrSen");
        AddVariables();
    }

    // The user lists and a variable of each category they name.
    void AddVariables()
    {
        const char* lists[] = {"VALUSER_LSTSEL", "VALUSER_LSTSIC", "VALUSER_LSTSXC", "VALUSER_LSTSYC",
                               "VALUSER_LSTPIL", "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC",
                               "VALUSER_LSTRYC", "VALUSER_LSTAAN", "VALUSER_LSTARS", "VALUSER_LSTASP"};
        int32_t bit = 0x100;
        for (const char* list : lists)
        {
            host.calibset.userValues[list] = bit;
            bit <<= 1;
        }
        host.calibset.userValues["VALUSER_LSTSEL"] = LIST_SEL;
        host.calibset.userValues["VALUSER_LSTSIC"] = LIST_SIC;
        host.calibset.userValues["VALUSER_LSTPIL"] = LIST_PIL;
        for (auto [id, mask] : {std::pair{VAR_SEL, LIST_SEL},
                                {VAR_SEL2, LIST_SEL},
                                {VAR_SIC, LIST_SIC},
                                {VAR_PIL, LIST_PIL},
                                {VAR_PIL2, LIST_PIL},
                                {VAR_OTHER, 0x8000000}})
        {
            host::Object& v = Add(Indexed("VAR_", id), id, int32_t{0});
            v.categoryMask = mask;
            v.text = "Variable " + std::to_string(id);
        }
    }

    host::Object& Add(const std::string& name, uint32_t id, host::Value value)
    {
        return host.calibset.Add(host::Object::Of(name, static_cast<int32_t>(id), std::move(value)));
    }

    // A Calibset whose configuration lists these measurements, with every table it names.
    void Build(const std::vector<MeasurementSetup>& setups)
    {
        setups_ = setups;
        std::vector<uint32_t> config{0, 0, 0, 0x101, 0x102, 0x103, 0x104, 0x105};
        std::vector<uint32_t> ids;
        for (size_t i = 0; i < setups.size(); ++i)
        {
            const MeasurementSetup& m = setups[i];
            const uint32_t id = MeasurementId(i);
            ids.push_back(id);
            const auto word = [&](bool present, uint32_t base) { return present ? base + uint32_t(i) : 0u; };
            config.insert(config.end(), {id, 0, 0x220u + uint32_t(i), word(m.conversionMap, 0x260),
                                         word(m.averageConfig, 0x280), word(m.averageConfig, 0x2A0),
                                         word(m.rawValue, 0x2C0), 0x240u + uint32_t(i),
                                         m.bankReference < 0 ? 0u : MeasurementId(size_t(m.bankReference)),
                                         m.allowed, m.flags});
            Add(MeasurementName(i), id, int32_t{0}).text = "Measurement " + std::to_string(i);
            Add(Indexed("VER_", i), 0x220 + uint32_t(i), int32_t(7 + i));
            Add(Indexed("TXT_MES_", i), 0x240 + uint32_t(i), std::string());
            if (m.conversionMap)
            {
                host::Object& map = Add(Indexed("MAP_CNV_", i), 0x260 + uint32_t(i), ConversionMap(1));
                map.flags = kClassPlus;
                map.text = "Conversion " + std::to_string(i);
            }
            if (m.averageConfig)
            {
                Add(Indexed("TAB_MOY_", i), 0x280 + uint32_t(i), std::vector<uint16_t>{10, 1, 2, 0, 0})
                    .flags = kClassPlus;
                Add(Indexed("MAP_MOY_", i), 0x2A0 + uint32_t(i), int32_t{0});
            }
            if (m.rawValue)
                Add(Indexed("RAW_", i), 0x2C0 + uint32_t(i), int32_t{0});
        }
        config[0] = static_cast<uint32_t>(4 * config.size());
        Add(kConfig, 0x100, config);
        Add(kInputs, 0x101, InputsTable(setups, ids)).flags = kClassPlus;
        Add(kMeasurementInputs, 0x102, host::Sized16({}));
        Add(kBank, 0x103, int32_t{1});
        std::vector<uint32_t> channels{0};
        uint32_t nameId = 0x400;
        for (uint16_t code : kChannelCodes)
        {
            ++nameId;
            channels.insert(channels.end(), {code, nameId});
            host::Object& name = Add(Indexed("CHN_", code), nameId, int32_t{0});
            name.text = "Channel " + std::to_string(code);
            name.valueText = "Pin " + std::to_string(code);
        }
        channels[0] = static_cast<uint32_t>(4 * channels.size());
        Add(kChannels, 0x104, channels);
        std::vector<uint16_t> companion{0};
        for (size_t i = 0; i < setups.size(); ++i)
            companion.push_back(static_cast<uint16_t>(7 + i));
        companion[0] = static_cast<uint16_t>(2 * companion.size());
        Add(kCompanion, 0x105, companion).flags = kClassPlus;
    }

    void Open(int32_t index = 8) { sen->Open(static_cast<uint32_t>(index), kConfig); }
    void Call(const std::string& exportName, const std::string& name, int32_t index = 8)
    {
        sen->Call(exportName, static_cast<uint32_t>(index), name);
    }

    std::vector<uint16_t> Words16(const std::string& name)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(name).value);
    }
    std::string Text(const std::string& name) { return std::get<std::string>(host.calibset.At(name).value); }

    // The rows of the report whose caption begins with title, or none while it does not exist.
    static std::optional<std::vector<std::wstring>> Rows(const std::wstring& title)
    {
        for (plat::Dialog* dialog : plat::OpenDialogs())
        {
            if (dialog->GetWindowText().rfind(title, 0) != 0)
                continue;
            std::vector<std::wstring> rows;
            auto* list = dialog->Find<plat::ListView>(1081);
            for (int i = 0; list && i < list->GetItemCount(); ++i)
                rows.push_back(list->GetItemText(i, 0));
            return rows;
        }
        return std::nullopt;
    }
    static std::vector<std::wstring> ConfigRows()
    {
        return Rows(L"Inputs configuration errors").value_or(std::vector<std::wstring>{});
    }
    static std::vector<std::wstring> ConversionRows()
    {
        return Rows(L"Sensors maps conversion errors").value_or(std::vector<std::wstring>{});
    }
    static std::vector<std::wstring> AverageRows()
    {
        return Rows(L"Inputs average maps configuration errors").value_or(std::vector<std::wstring>{});
    }

    std::vector<std::wstring> Messages() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host.user.messageBoxes)
            texts.push_back(box.request.text);
        return texts;
    }

    size_t Count(int32_t code, const std::string& name) const { return host.log.Of(code, name).size(); }

    // Record i of the written measurement-input table (16 words).
    std::vector<uint16_t> Written(size_t i)
    {
        const std::vector<uint16_t> t = Words16(kMeasurementInputs);
        if (t.size() < 17 + 16 * i)
            return {};
        return {t.begin() + 1 + 16 * static_cast<std::ptrdiff_t>(i),
                t.begin() + 17 + 16 * static_cast<std::ptrdiff_t>(i)};
    }

    // The entries of a dialog's combo box, in order.
    static std::vector<std::wstring> Entries(plat::Dialog& dialog, int id)
    {
        return host::ViewCombo(dialog, id).entries;
    }

    std::vector<MeasurementSetup> setups_;
    host::Module* sen = nullptr;
};

} // namespace vyrsen::test
