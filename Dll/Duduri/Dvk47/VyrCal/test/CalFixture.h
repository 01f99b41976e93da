#pragma once

// A host session with VyrCal loaded: its descriptor CNF_CAL naming the rule text, the
// measurement-input and command configurations and five calibration tables (PA0, PA1, PED, ME0,
// VG0), each on a connected raw input, every table valid; and the ways the tests drive it.

#include "../CalControls.h"

#include "Framework/Tables/MeasurementInputTable.h"

#include "host/Testing.h"

#include <plat/Constants.h>
#include <plat/Dialog.h>
#include <plat/DialogDriver.h>
#include <plat/Text.h>

#include <functional>
#include <string>
#include <vector>

namespace caltest
{

using namespace host;

inline constexpr int32_t kClassMarked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kClassUnmarked = 0x40000000;
inline constexpr uint16_t kRawChannel = 0x100;
inline constexpr uint16_t kConvertedChannel = 0xFFFD;
inline constexpr uint16_t kUnusedChannel = 0xFFFF;
inline constexpr int32_t kDoc = 9;
inline const std::string kMajor =
    "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
    "saved:\nHomogeneity control of calibrations configurations aborted.\nContact Orvane";

// The devices with a table, in descriptor order: the table, its input and the input's live value.
struct TableDevice
{
    const char* device;
    const char* table;
    const char* input;
    int32_t id;
};
inline const std::vector<TableDevice> kTables{
    {"PA0", "TAB_CALPA0", "MES_PA0", 0x910}, {"PA1", "TAB_CALPA1", "MES_PA1", 0x911},
    {"PED", "TAB_CALPED", "MES_PED", 0x912}, {"ME0", "TAB_CALME0", "MES_ME0", 0x913},
    {"VG0", "TAB_CALVG0", "MES_VG0", 0x914},
};
inline constexpr int32_t kInputIdOffset = 0x10;
inline constexpr int32_t kConversionIdOffset = 0x20;

inline std::vector<uint32_t> DescriptorBody()
{
    std::vector<uint32_t> body{0x901, 0x902, 0x903};
    for (const TableDevice& t : kTables)
        body.insert(body.end(), {static_cast<uint32_t>(t.id), static_cast<uint32_t>(t.id + kInputIdOffset)});
    return body;
}

// A calibration table after its size word, its ends at these readings and positions.
inline std::vector<uint16_t> CalBody(uint16_t low = 500, uint16_t high = 4500, uint16_t lowPos = 0,
                                     uint16_t highPos = 1000)
{
    return {1, 2, 0, 0, 0, 0, 0, 1000, 7, low, high, lowPos, highPos};
}

// One record per calibration table's input, each on that channel.
inline std::vector<uint16_t> InputsTable(const std::vector<uint16_t>& channels)
{
    std::vector<MeasurementInput> records;
    for (size_t i = 0; i < kTables.size() && i < channels.size(); ++i)
    {
        MeasurementInput input;
        input.measurementId = static_cast<uint32_t>(kTables[i].id + kInputIdOffset);
        input.channel = channels[i];
        input.variableId = static_cast<uint32_t>(kTables[i].id + kConversionIdOffset);
        records.push_back(input);
    }
    return MeasurementInputWords(records);
}

class CalTest : public HostTest
{
protected:
    void SetUp() override
    {
        cal = &host.Load("VyrCal");
        host.calibset.Add(Object::Of("CNF_CAL", 0x900, Sized32(DescriptorBody())));
        host.calibset.Add(Object::Of("TXT_CALRULES", 0x901, std::string("")));
        host.calibset.Add(Object::Of("TAB_CNFSEN", 0x902, InputsTable(std::vector<uint16_t>(5, kRawChannel))))
            .flags = kClassMarked;
        host.calibset.Add(Object::Of("TAB_CNFCMD", 0x903, Sized16({0x2006, 0x30, 0}))).flags = kClassMarked;
        for (const TableDevice& t : kTables)
        {
            Object& table = host.calibset.Add(Object::Of(t.table, t.id, Sized16(CalBody())));
            table.flags = kClassMarked;
            table.text = std::string("Table of ") + t.device;
            host.calibset.actionTitles[t.table] = std::string("Calibration of ") + t.device;
            host.calibset.Add(Object::Of(t.input, t.id + kInputIdOffset, 0));
            host.calibset.Add(Object::Of(std::string("CONV_") + t.device, t.id + kConversionIdOffset, 0));
            cal->Watch(t.table, "VALSETCAL");
        }
        int32_t id = 0x950;
        for (const char* name :
             {"FORCE_ELMOT_0", "FORCE_ELMOT_1", "FORCE_TURVGT_0", "POS_THROTPED_0", "POS_THROTTLE_0"})
            host.calibset.Add(Object::Of(name, ++id, 0));
        host.calibset.Add(Object::Of("BASE_REGRAL", ++id, 900));
        host.calibset.Add(Object::Of("OFFSET_REGRAL", ++id, 800));
        host.calibset.Add(Object::Of("OFFSET_ANGRAL", ++id, 20));
        cal->Watch("TAB_CNFSEN", "SENSETCAL");
        cal->Watch("TAB_CNFCMD", "CMDSETCAL");
        host.calibset.Doc(kDoc).connection = 1;
    }

    void Open()
    {
        cal->Open(kDoc, "CNF_CAL");
        Forget();
    }

    void Begin(const std::string& device, const std::string& name)
    {
        cal->Call("DEBSET" + device, kDoc, name);
    }
    void Reading(const std::string& device, int32_t value, uint32_t doc = kDoc)
    {
        host.calibset.At(kTables[Position(device)].input).value = value;
        cal->Call("VALSET" + device, doc, kTables[Position(device)].input);
    }

    static size_t Position(const std::string& device)
    {
        for (size_t i = 0; i < kTables.size(); ++i)
            if (device == kTables[i].device)
                return i;
        return 0;
    }

    // The next dialog: `step` acts on it, then the user presses button (0: the step ends it).
    void Dialog(std::function<void(plat::DialogDriver&)> step, int button = plat::IDOK)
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

    std::vector<uint16_t> TableOf(const std::string& device)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(kTables[Position(device)].table).value);
    }
    // The values written into an object, in order.
    std::vector<int32_t> WrittenValues(const std::string& name) const
    {
        std::vector<int32_t> values;
        for (const auto& request : host.log.Of(ACT_WRITE_VALUE, name))
            values.push_back(request.payload.integer);
        return values;
    }
    // The objects transmitted, from the transmission `from` on.
    std::vector<std::string> TransmittedNames(size_t from = 0) const
    {
        std::vector<std::string> names;
        for (size_t k = from; k < host.Transmissions().size(); ++k)
            names.push_back(host.Transmissions()[k].name);
        return names;
    }
    std::vector<std::string> ReportRows() const { return HostTest::ReportRows(IDD_REPORT, IDC_REPORT_LIST); }

    Module* cal = nullptr;
};

} // namespace caltest
