#pragma once

// A host session with VyrSrn loaded over a descriptor CNF_SRN of three sensors: the RPM sensor
// (TAB_CNFSRNREG, both types allowed), the phase sensor of slot 0 (TAB_CNFSRNPHA, both types) and
// that of slot 1 (TAB_CNFSRNPHB, inductive only); a flywheel table whose slot 0 watches the bank 1
// intake camshaft and slot 1 the bank 2 intake camshaft; and a rule text with one item per
// camshaft and one without.

#include "../SrnControls.h"

#include "Framework/test/StrategyModuleTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace srntest
{

using namespace host;

inline constexpr int32_t kClassChecked = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kClassUnmarked = 0x40000000;
inline const std::vector<std::string> kTables{"TAB_CNFSRNREG", "TAB_CNFSRNPHA", "TAB_CNFSRNPHB"};
inline const std::vector<std::string> kAngles{"ANG_SRNREG", "ANG_SRNPHA", "ANG_SRNPHB"};
inline const std::vector<std::string> kTitles{"RPM sensor", "Main phase sensor", "Auxiliary phase 1 sensor"};

// Flywheel word 11 and words 13 to 16: slot k in use with camshaft code c as {k, c}.
inline std::vector<uint16_t> FlywheelBody(const std::vector<std::pair<int, int>>& slots)
{
    std::vector<uint16_t> body(16, 0);
    body[0] = 0x3A3C;
    body[10] = 1; // word 11: a main phase of type 1
    for (const auto& [slot, camshaft] : slots)
    {
        body[10] = static_cast<uint16_t>(body[10] | camshaft << (8 + 2 * slot));
        body[12 + slot] = 2;
    }
    return body;
}

class SrnTest : public StrategyModuleTest
{
protected:
    SrnTest() : StrategyModuleTest(IDD_REPORT, IDC_REPORT_LIST) {}

    void SetUp() override
    {
        srn = &LoadModule("VyrSrn", "CNF_SRN");
        for (const char* sensor : {"PMH", "AD0", "EC0", "AD1", "EC1"})
            for (const char* action : {"TYPSRN", "ANGSRN"})
                srn->DeclareBegin(std::string(sensor) + action);
        const std::vector<uint32_t> sensors{0xFFFF, 0, 1};
        const std::vector<uint32_t> allowed{3, 3, 1};
        std::vector<uint32_t> descriptor{0x901};
        for (size_t i = 0; i < kTables.size(); ++i)
        {
            const auto angleId = static_cast<int32_t>(0x911 + i);
            const auto tableId = static_cast<int32_t>(0x921 + i);
            descriptor.insert(descriptor.end(), {sensors[i], static_cast<uint32_t>(angleId),
                                                 static_cast<uint32_t>(tableId), allowed[i]});
            Object& angle = host.calibset.Add(Object::Of(kAngles[i], angleId, int32_t{910}));
            angle.flags = kClassChecked;
            angle.text = kTitles[i] + " reference";
            Object& table = host.calibset.Add(Object::Of(kTables[i], tableId, Sized16({1})));
            table.flags = kClassChecked;
            table.text = kTitles[i];
            srn->Watch(kTables[i], "VALSETSRN");
        }
        host.calibset.Add(Object::Of("CNF_SRN", 0x900, Sized32(descriptor)));
        host.calibset.Add(Object::Of("TXT_SRNRULES", 0x901,
                                     std::string("CN0 = 0 FNC = FNC_AD0 CN0 = 2 SUP = SUP_AD1 "
                                                 "CN0 = 3 FNC = FNC_EC1 CN0 = 5 DAT = VAL_ANY")));
        for (const char* item : {"FNC_AD0", "FNC_EC1"})
            host.calibset.fncItems[item] = {1, std::nullopt};
        host.calibset.supItems["SUP_AD1"] = {1, std::nullopt};
        host.calibset.Add(Object::Of("VAL_ANY", 0x902, int32_t{0}));
        Object& flywheel =
            host.calibset.Add(Object::Of("TAB_CNFVLM", 0x401, Sized16(FlywheelBody({{0, 0}, {1, 2}}))));
        flywheel.flags = kClassChecked;
        srn->Watch("TAB_CNFVLM", "VLMSETSRN");
        host.calibset.userValues["VALUSER_LSTSEL"] = 1;
        host.calibset.Add(Object::Of("AVANCE_MINI_0", 0x931, int32_t{0}));
        host.calibset.Add(Object::Of("AVANCE_MAXI_0", 0x932, int32_t{0}));
    }

    void SetTable(size_t i, const std::vector<uint16_t>& words)
    {
        host.calibset.At(kTables[i]).value = words;
    }
    // The error marks sent on sensor i's table, in order.
    std::vector<int32_t> Marks(size_t i) const
    {
        std::vector<int32_t> marks;
        for (const Request& request : host.log.Of(ACT_SET_ERROR_MARK, kTables[i]))
            marks.push_back(request.payload.integer);
        return marks;
    }
    // The rule items' availability as the host holds it, in the rule text's order.
    std::vector<int> Availability()
    {
        return {host.calibset.fncItems.at("FNC_AD0").enabled.value_or(-1),
                host.calibset.supItems.at("SUP_AD1").enabled.value_or(-1),
                host.calibset.fncItems.at("FNC_EC1").enabled.value_or(-1),
                host.calibset.At("VAL_ANY").active ? 1 : 0};
    }

    Module* srn = nullptr;
};

} // namespace srntest
