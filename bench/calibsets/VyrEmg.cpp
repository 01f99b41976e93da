#include "calibsets/Calibsets.h"

#include "Framework/Tables/EngineTables.h"
#include "VyrEmg/ToothTables.h"

namespace bench
{

namespace
{

// The root table names what it holds by the ids 0x700 + word.
constexpr int32_t kRootId = 0x700, kMeasurementsId = 0x703, kMaskId = 0x704, kFirstTableId = 0x70A;

// Evenly spaced cylinders on one bank, distributed ignition, sequential injection on one rail.
std::vector<uint16_t> Engine(int cylinders)
{
    std::vector<uint16_t> t(ENGINE_TABLE_WORDS, 0);
    t[0] = ENGINE_TABLE_BYTES;
    t[ENG_FORMAT] = ENG_FORMAT_VALUE;
    t[2] = 25, t[3] = 27, t[4] = 29, t[5] = 31;
    t[ENG_CYLINDERS] = static_cast<uint16_t>(cylinders);
    for (int i = 0; i < cylinders; ++i)
        t[ENG_FIRST_ANGLE + static_cast<size_t>(i)] = static_cast<uint16_t>(0x10000 * i / cylinders);
    t[ENG_IGNITION] = IGNITION_DISTRIBUTED;
    // Bit 3 x rails + type: one rail (0), sequential (1).
    t[ENG_INJECTION] = 0x2;
    t[ENG_IGNITION_DELAY] = 100;
    for (size_t pair = ENG_RAIL2_VERTICAL; pair < ENGINE_TABLE_WORDS; pair += 2)
        t[pair + 1] = SCALE_NONE_HIGH;
    return t;
}

// A 60-2 wheel with one camshaft mark as the main phase; its constants, as the tooth tables, are
// what the module's own generator makes of the wheel and the engine, so that the check agrees.
std::vector<uint16_t> Flywheel(const std::vector<uint16_t>& engine, vyremg::ToothTables& teeth)
{
    constexpr uint16_t kWheel = 0x3C3A;
    std::vector<uint16_t> t(FLYWHEEL_WORDS, 0);
    t[0] = FLYWHEEL_BYTES;
    t[FLY_TEETH] = kWheel;
    t[FLY_FIXED] = 0xFFFF;
    t[FLY_PHASES] = 0x0002;
    t[FLY_MARK_WORD] = kWheel & 0x3F;
    t[FLY_FIRST_PHASE_INPUT] = 0x0001;
    vyremg::GenerateFlywheelTables(t, engine, teeth);
    return t;
}

} // namespace

std::string BuildVyrEmg(host::Calibset& set, int cylinders)
{
    for (const char* list :
         {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
        set.userValues[list] = 0x1;
    std::vector<uint32_t> root;
    for (int32_t w = 1; w < 16; ++w)
        root.push_back(static_cast<uint32_t>(kRootId + w));
    set.Add(host::Object::Of("CNF_EMG", kRootId, host::Sized32(root)));
    // What the ECU accepts: every cylinder count, three ignition types on 12 coils, 12 injectors.
    set.Add(host::Object::Of("TAB_CAPCYL", 0x705, host::Sized32({0x81FF})));
    set.Add(host::Object::Of("TAB_CAPPHA", 0x706, host::Sized32({0x1F, 0xF})));
    set.Add(host::Object::Of("TAB_CAPIGN", 0x707, host::Sized32({0x7, 12, 12, 5000})));
    set.Add(host::Object::Of("TAB_CAPINJ", 0x708, host::Sized32({0x81FF, 12, 0, 1000, 4000, 0})));
    const std::vector<uint16_t> engine = Engine(cylinders);
    vyremg::ToothTables teeth;
    const std::vector<uint16_t> flywheel = Flywheel(engine, teeth);
    const std::pair<const char*, const std::vector<uint16_t>*> tables[] = {
        {"TAB_CNFENG", &engine},      {"TAB_CNFVLM", &flywheel},       {"TAB_DENINT", &teeth.interval},
        {"TAB_DENANG", &teeth.angle}, {"TAB_DENPOS", &teeth.position}, {"TAB_DENREF", &teeth.reference}};
    int32_t id = kFirstTableId;
    for (const auto& [name, words] : tables)
        set.Add(host::Object::Of(name, id++, *words)).flags = kClassFlags;
    set.Add(host::Object::Of("TAB_CNFSEN", kMeasurementsId, host::Sized16({}))).flags = kClassFlags;
    set.Add(host::Object::Of("VAL_EMGMASK", kMaskId, 0));
    return "CNF_EMG";
}

} // namespace bench
