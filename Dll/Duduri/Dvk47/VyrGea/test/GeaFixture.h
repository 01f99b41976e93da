#pragma once

// A host session with VyrGea loaded: its descriptor CNF_GEA, a valid layout-8 gearbox table of
// four gears on an analog switch, the measurement-input and command tables it reads, the five
// maps, the rule text, and the ways the tests drive it.

#include "../GeaControls.h"

#include "Framework/Tables/MeasurementInputTable.h"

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

namespace geatest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kSel = 0x1;
inline constexpr int32_t kRpm = 0x00120034;
inline constexpr int32_t kGearId = 0x705;
inline constexpr int32_t kSwitchId = 0x706;
inline constexpr int32_t kGearCalcId = 0x720;
inline constexpr int32_t kSwitchCalcId = 0x721;
inline constexpr uint16_t kAnalogChannel = 0x200;
inline constexpr uint16_t kLogicChannel = 0x300;
inline constexpr uint16_t kCalculatedChannel = 0xFFFD;
// The maps in the module's order: upshift time, downshift time, advance modification, advance
// slope, throttle modification.
enum Map : size_t
{
    MAP_UPSHIFT_TIME,
    MAP_DOWNSHIFT_TIME,
    MAP_ADVANCE_MOD,
    MAP_ADVANCE_SLOPE,
    MAP_THROTTLE_MOD,
};
inline const std::vector<std::string> kMaps{"MAP_GEAUPT", "MAP_GEADNT", "MAP_GEAAVM", "MAP_GEAAVS",
                                            "MAP_GEATHR"};
inline const std::string kTable = "TAB_CNFGEASEQ";
inline const std::string kMajor =
    "MACHINE\nCALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
    "saved:\nHomogeneity control of gearbox calibration aborted.\nContact Orvane";

// The descriptor's words after its size: rule text, tables, inputs, value, maps, 6 gears, every option.
inline std::vector<uint32_t> DescriptorBody()
{
    return {0x701, 0x702, 0x703, 0x704, kGearId, kSwitchId, 0x707,
            0x708, 0x709, 0x70A, 0x70B, 0x70C,   6,         0x3C03};
}

// A valid gearbox table after its size word: an analog switch with both upshift interventions,
// the upshift time map on the engine speed, four gears (NEUTRAL, 1, 2, 3).
inline std::vector<uint16_t> GearBody()
{
    std::vector<uint16_t> body{8, 16, 18, 20, 22, 24, 26, 28, 30, 100, 3000, 4000, 200, 0x0C02, 1000, 4000};
    for (int pair = 0; pair < 8; ++pair)
        body.insert(body.end(), {0, 0xFFFF});
    body[16] = kRpm & 0xFFFF;
    body[17] = kRpm >> 16;
    body.insert(body.end(), {0, 500, 0x8000, 600, 1400, 0x8001, 1600, 2400, 0x8002, 2600, 3400, 0x8003});
    return body;
}

inline std::vector<uint16_t> InputsTable(uint16_t gearChannel, uint16_t switchChannel)
{
    MeasurementInput gear;
    gear.measurementId = kGearId;
    gear.channel = gearChannel;
    gear.variableId = kGearCalcId;
    MeasurementInput shift;
    shift.measurementId = kSwitchId;
    shift.channel = switchChannel;
    shift.variableId = kSwitchCalcId;
    return MeasurementInputWords({gear, shift});
}

class GeaTest : public HostTest
{
protected:
    void SetUp() override
    {
        gea = &host.Load("VyrGea");
        host.calibset.Add(Object::Of("CNF_GEA", 0x700, Sized32(DescriptorBody())));
        host.calibset.Add(Object::Of("TXT_GEARULES", 0x701,
                                     std::string("CN0 = 1 FNC = FNC_SHIFT SUP = SUP_SHIFT DAT = VAL_SHIFT")));
        Object& table = host.calibset.Add(Object::Of(kTable, 0x702, Sized16(GearBody())));
        table.flags = kClassChecked;
        table.text = "Gearbox";
        host.calibset.Add(Object::Of("TAB_CNFSEN", 0x703, InputsTable(kAnalogChannel, kAnalogChannel)))
            .flags = kClassChecked;
        host.calibset.Add(Object::Of("TAB_CNFCMD", 0x704, Sized16({0x2808, 0x10, 0}))).flags = kClassChecked;
        host.calibset.Add(Object::Of("MES_GEAR", kGearId, 0));
        host.calibset.Add(Object::Of("MES_SWITCH", kSwitchId, 0));
        host.calibset.Add(Object::Of("VAL_GEARPOS", 0x707, 0));
        for (size_t k = 0; k < kMaps.size(); ++k)
        {
            Object& map = host.calibset.Add(Object::Of(kMaps[k], static_cast<int32_t>(0x708 + k), 0));
            map.kind = Kind::Map;
            map.text = "Title of " + kMaps[k];
        }
        host.calibset.Add(Object::Of("CALC_GEAR", kGearCalcId, 0)).range = std::pair{0, 100};
        host.calibset.Add(Object::Of("CALC_SWITCH", kSwitchCalcId, 0)).range = std::pair{-50, 50};
        host.calibset.Add(Object::Of("VAL_SHIFT", 0x730, 0));
        host.calibset.fncItems["FNC_SHIFT"] = {1, std::nullopt};
        host.calibset.supItems["SUP_SHIFT"] = {1, std::nullopt};
        AddVariable("ENGINE_RPM", kRpm, "Engine speed", kSel);
        AddVariable("OTHER_VAR", 0x00120036, "Other variable", 0x2);
        for (const char* list :
             {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
            host.calibset.userValues[list] = kSel;
        gea->Watch(kTable, "VALSETGEA");
        gea->Watch("TAB_CNFSEN", "SENSETGEA");
        gea->Watch("TAB_CNFCMD", "CMDSETGEA");
        gea->Watch("VAL_GEARPOS", "NIVSETGEA");
        gea->DeclareBegin("DEBECHGEA");
    }

    void AddVariable(const std::string& name, int32_t id, const std::string& title, int32_t categories)
    {
        Object& object = host.calibset.Add(Object::Of(name, id, 0));
        object.attr10 = 1;
        object.categoryMask = categories;
        object.text = title;
    }

    void SetTable(const std::vector<uint16_t>& body) { host.calibset.At(kTable).value = Sized16(body); }
    void SetDescriptor(const std::vector<uint32_t>& body)
    {
        host.calibset.At("CNF_GEA").value = Sized32(body);
    }
    void SetInputs(uint16_t gearChannel, uint16_t switchChannel)
    {
        host.calibset.At("TAB_CNFSEN").value = InputsTable(gearChannel, switchChannel);
    }

    void Open(uint32_t index = 9)
    {
        gea->Open(index, "CNF_GEA");
        Forget();
    }

    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
        host.user.dialogs.clear();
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

    std::vector<uint16_t> Table() { return std::get<std::vector<uint16_t>>(host.calibset.At(kTable).value); }
    size_t Writes() const { return host.log.Count(ACT_WRITE_VALUE); }
    size_t Checks() const { return host.log.Count(ACT_SET_ERROR_MARK); }
    bool Marked() { return host.calibset.At(kTable).errorMark; }

    std::vector<std::string> ReportRows() const
    {
        plat::Dialog* report = plat::FindOpenDialog(IDD_REPORT);
        auto* list = report ? report->Find<plat::ListView>(IDC_REPORT_LIST) : nullptr;
        std::vector<std::string> rows;
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.push_back(plat::WideToAnsi(list->GetItemText(i, 0)));
        return rows;
    }

    Module* gea = nullptr;
};

} // namespace geatest
