#pragma once

// A host session with VyrVit loaded over a Calibset holding a descriptor of two speed channels on
// a measurement-input table of two measurements in use, each channel with its objects, and two
// variables a scale input may name, and the ways the tests drive it.

#include "../VitControls.h"

#include "host/Testing.h"

#include <plat/ComboBox.h>
#include <plat/Constants.h>
#include <plat/Text.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vittest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kMeasurements = 0x700;
inline constexpr int32_t kInputA = 0x00120034, kInputB = 0x00560078, kOther = 0x00090001;
inline constexpr int32_t kSel = 0x1, kOtherCategory = 0x100;

// The objects of channel c in the descriptor's order, named <kind><c>.
inline const std::array<const char*, 11> kKinds{"IN",  "VARA", "VARB", "TAB_VIT", "MIN", "MAX",
                                                "ACM", "DCM",  "TVD",  "TMD",     "TVF"};
inline std::string NameOf(size_t kind, int channel)
{
    return kKinds[kind] + std::to_string(channel);
}
inline int32_t IdOf(size_t kind, int channel)
{
    return 0x800 + 0x20 * channel + static_cast<int32_t>(kind);
}

// A channel table: the marks, the minimum map's then the maximum map's input pairs, and the
// words of DCM, ACM, TVD, TMD, TVF.
inline std::vector<uint16_t> ChannelTable(std::array<uint16_t, 8> pairs = {0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0,
                                                                           0xFFFF},
                                          std::array<uint16_t, 5> mirrors = {10, 11, 12, 13, 14})
{
    std::vector<uint16_t> body{4, 5, 7, 9, 11};
    body.insert(body.end(), pairs.begin(), pairs.end());
    body.insert(body.end(), mirrors.begin(), mirrors.end());
    return Sized16(body);
}

// One measurement-input record: the measurement, its channel code, word 12.
inline std::vector<uint16_t> MeasurementRecord(int32_t id, uint16_t channel, uint16_t word12 = 0)
{
    std::vector<uint16_t> record(16, 0);
    record[0] = static_cast<uint16_t>(id & 0xFFFF);
    record[1] = static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16);
    record[6] = channel;
    record[12] = word12;
    return record;
}

inline std::vector<uint16_t> MeasurementTable(const std::vector<std::vector<uint16_t>>& records)
{
    std::vector<uint16_t> body;
    for (const auto& record : records)
        body.insert(body.end(), record.begin(), record.end());
    return Sized16(body);
}

class VitTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        vit = &host.Load("VyrVit");
        Object& measurements = host.calibset.Add(Object::Of(
            "TAB_MES", kMeasurements,
            MeasurementTable({MeasurementRecord(IdOf(0, 0), 0x300), MeasurementRecord(IdOf(0, 1), 0x400)})));
        measurements.flags = kClassChecked;
        AddChannel(0);
        AddChannel(1);
        host.calibset.Add(Object::Of("TAB_CNFVIT", 0x99, Descriptor(2)));
        AddInput("IN_A", kInputA, "Input A", kSel);
        AddInput("IN_B", kInputB, "Input B", kSel);
        AddInput("IN_OTHER", kOther, "Other input", kOtherCategory);
        for (const char* list :
             {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
            host.calibset.userValues[list] = kSel;
        vit->Watch("TAB_MES", "SENSETVIT");
        for (int c = 0; c < 2; ++c)
        {
            vit->Watch(NameOf(3, c), "VALSETVIT");
            for (size_t kind = 6; kind < kKinds.size(); ++kind)
                vit->Watch(NameOf(kind, c), std::string(kKinds[kind]) + "SETVIT");
        }
    }

    static std::vector<uint32_t> Descriptor(int channels)
    {
        std::vector<uint32_t> body{kMeasurements};
        for (int c = 0; c < channels; ++c)
            for (size_t kind = 0; kind < kKinds.size(); ++kind)
                body.push_back(static_cast<uint32_t>(IdOf(kind, c)));
        return Sized32(body);
    }

    void AddChannel(int c)
    {
        for (size_t kind = 0; kind < kKinds.size(); ++kind)
        {
            Object& object = host.calibset.Add(Object::Of(NameOf(kind, c), IdOf(kind, c), 0));
            object.text = "Object " + NameOf(kind, c);
            if (kind == 4 || kind == 5)
                object.kind = Kind::Map;
        }
        Object& table = host.calibset.At(NameOf(3, c));
        table.value = ChannelTable();
        table.flags = kClassChecked;
        table.text = "Channel " + std::to_string(c);
    }

    void AddInput(const std::string& name, int32_t id, const std::string& title, int32_t category)
    {
        Object& input = host.calibset.Add(Object::Of(name, id, 0));
        input.attr10 = 1;
        input.categoryMask = category;
        input.text = title;
    }

    void Open(uint32_t index = 9)
    {
        vit->Open(index, "TAB_CNFVIT");
        Forget();
    }

    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
        host.user.dialogs.clear();
    }

    static std::vector<std::string> ReportRows() { return HostTest::ReportRows(IDD_REPORT, IDC_REPORT_LIST); }

    std::vector<uint16_t> Table(int channel)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(NameOf(3, channel)).value);
    }
    std::array<int32_t, 4> Inputs(int channel)
    {
        const Object& min = host.calibset.At(NameOf(4, channel));
        const Object& max = host.calibset.At(NameOf(5, channel));
        return {min.verticalInput, min.horizontalInput, max.verticalInput, max.horizontalInput};
    }
    // The values of DCM, ACM, TVD, TMD, TVF.
    std::array<int32_t, 5> Mirrors(int channel)
    {
        std::array<int32_t, 5> values{};
        const size_t kinds[] = {7, 6, 8, 9, 10};
        for (size_t k = 0; k < 5; ++k)
            values[k] = std::get<int32_t>(host.calibset.At(NameOf(kinds[k], channel)).value);
        return values;
    }
    // The availability of every object the channel makes available.
    std::vector<bool> Available(int channel)
    {
        std::vector<bool> flags;
        for (size_t kind : {1, 2, 4, 5, 6, 7, 8, 9, 10})
            flags.push_back(host.calibset.At(NameOf(kind, channel)).active);
        return flags;
    }
    void SetTable(int channel, std::vector<uint16_t> table)
    {
        host.calibset.At(NameOf(3, channel)).value = std::move(table);
    }

    host::Module* vit = nullptr;
};

} // namespace vittest
