#pragma once

// A VyrEmg session on the host stand-in: an engine configuration built in code (root table,
// capability tables, a 4-cylinder engine on a 60-2 wheel with its tooth tables, a measurement
// list) and the views of what the host sees.

#include "../ToothTables.h"

#include "host/Reports.h"
#include "host/Testing.h"

#include "Framework/Tables/EngineTables.h"

#include <plat/Text.h>

#include <cstdint>
#include <string>
#include <vector>

namespace emgtest
{

using namespace host;

inline constexpr int32_t kClassPlus = static_cast<int32_t>(0x80000000u);
inline constexpr const char* kRoot = "CNF_EMG";
inline const std::vector<std::string> kTables{"TAB_CNFENG", "TAB_CNFVLM", "TAB_DENINT",
                                              "TAB_DENANG", "TAB_DENPOS", "TAB_DENREF"};
inline constexpr const char* kMeasurements = "TAB_CNFSEN";
inline constexpr const char* kMask = "VAL_EMGMASK";
inline constexpr const char* kRules = "TXT_EMGRULES";
inline constexpr const char* kScaleRules = "TXT_EMGSCALES";
inline constexpr const char* kRailMaps = "TAB_RAILMAPS";

// Identifiers: the root names 0x700 + word.
inline constexpr int32_t ID_RULES = 0x701, ID_SCALE_RULES = 0x702, ID_MEASUREMENTS = 0x703, ID_MASK = 0x704,
                         ID_CAP_CYL = 0x705, ID_CAP_PHA = 0x706, ID_CAP_IGN = 0x707, ID_CAP_INJ = 0x708,
                         ID_RAIL_MAPS = 0x709, ID_FIRST_TABLE = 0x70A;

// The engine table: 4 cylinders at regular angles, distributed ignition, sequential injection
// on one rail, no scale inputs.
inline std::vector<uint16_t> Engine()
{
    std::vector<uint16_t> t(ENGINE_TABLE_WORDS, 0);
    t[0] = ENGINE_TABLE_BYTES;
    t[1] = 4;
    t[2] = 25, t[3] = 27, t[4] = 29, t[5] = 31;
    t[ENG_CYLINDERS] = 4;
    t[8] = 0, t[9] = 0x4000, t[10] = 0x8000, t[11] = 0xC000;
    t[ENG_IGNITION] = IGNITION_DISTRIBUTED;
    t[ENG_INJECTION] = 0x2;
    t[ENG_IGNITION_DELAY] = 100;
    for (size_t pair = ENG_RAIL2_VERTICAL; pair < ENGINE_TABLE_WORDS; pair += 2)
        t[pair + 1] = SCALE_NONE_HIGH;
    return t;
}

// The flywheel table of a 60-2 wheel with a main phase of type 2 (one mark) on camshaft 0,
// its constants as generated for the engine.
inline std::vector<uint16_t> Flywheel(const std::vector<uint16_t>& engine = Engine(), uint16_t wheel = 0x3C3A)
{
    std::vector<uint16_t> t(FLYWHEEL_WORDS, 0);
    t[0] = FLYWHEEL_BYTES;
    t[FLY_TEETH] = wheel;
    t[FLY_FIXED] = 0xFFFF;
    t[FLY_PHASES] = 0x0002;
    t[FLY_MARK_WORD] = wheel & 0x3F;
    t[FLY_FIRST_PHASE_INPUT] = 0x0001;
    vyremg::ToothTables teeth;
    vyremg::GenerateFlywheelTables(t, engine, teeth);
    return t;
}

inline vyremg::ToothTables Teeth(const std::vector<uint16_t>& engine = Engine(),
                                 const std::vector<uint16_t>& flywheel = Flywheel())
{
    std::vector<uint16_t> copy = flywheel;
    vyremg::ToothTables teeth;
    vyremg::GenerateFlywheelTables(copy, engine, teeth);
    return teeth;
}

class EmgTest : public HostTest
{
protected:
    void SetUp() override
    {
        emg = &host.Load("VyrEmg");
        std::vector<uint32_t> root;
        for (int32_t w = 1; w < 16; ++w)
            root.push_back(static_cast<uint32_t>(0x700 + w));
        host.calibset.Add(Object::Of(kRoot, 0x700, Sized32(root)));
        host.calibset.Add(Object::Of("TAB_CAPCYL", ID_CAP_CYL, Sized32({0x81FF})));
        host.calibset.Add(Object::Of("TAB_CAPPHA", ID_CAP_PHA, Sized32({0x1F, 0xF})));
        host.calibset.Add(Object::Of("TAB_CAPIGN", ID_CAP_IGN, Sized32({0x7, 12, 12, 5000})));
        host.calibset.Add(Object::Of("TAB_CAPINJ", ID_CAP_INJ, Sized32({0x81FF, 12, 0, 1000, 4000, 0})));
        const vyremg::ToothTables teeth = Teeth();
        const std::vector<std::vector<uint16_t>> tables{Engine(),    Flywheel(),     teeth.interval,
                                                        teeth.angle, teeth.position, teeth.reference};
        for (size_t t = 0; t < kTables.size(); ++t)
        {
            host.calibset.Add(Object::Of(kTables[t], ID_FIRST_TABLE + static_cast<int32_t>(t), tables[t]))
                .flags = kClassPlus;
            emg->Watch(kTables[t], "VALSETEMG");
        }
        host.calibset.Add(Object::Of(kMeasurements, ID_MEASUREMENTS, Sized16({}))).flags = kClassPlus;
        emg->Watch(kMeasurements, "SENSETEMG");
        host.calibset.Add(Object::Of(kMask, ID_MASK, 0));
        for (const char* list :
             {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
            host.calibset.userValues[list] = 0x1;
        emg->DeclareBegin("RM0SETEMG");
        emg->DeclareBegin("RM1SETEMG");
    }

    void Open(uint32_t index = 0)
    {
        emg->Open(index, kRoot);
        host.log.Clear();
    }

    std::vector<uint16_t>& Table(size_t t)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(kTables[t]).value);
    }

    // The report's rows ("" for none) and whether it is shown.
    std::vector<std::string> ReportRows() const
    {
        std::vector<std::string> rows;
        for (const ReportView& view : OpenReports())
            if (view.templateId == 1013)
                for (const std::wstring& row : view.rows)
                    rows.push_back(plat::WideToAnsi(row));
        return rows;
    }

    size_t Writes(const std::string& name) const { return host.log.Of(ACT_WRITE_VALUE, name).size(); }

    Module* emg = nullptr;
};

} // namespace emgtest
