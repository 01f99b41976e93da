#include "ConfigurationCheck.h"

#include "StringIds.h"

#include "Framework/Tables/Bits.h"
#include "Framework/Tables/EngineTables.h"
#include "Framework/Text/TextLoad.h"

#include <algorithm>
#include <array>

namespace vyremg
{
namespace
{

// The main phase as the auxiliary phases and the flywheel rules see it once judged.
struct MainPhase
{
    int type = 0;      // vt: 0 when not valid
    int camshaft = -1; // vc: -1 when not valid
};

int ValidCamshaft(const Capabilities& caps, int camshaft)
{
    return (caps.Camshafts() >> camshaft) & 1 ? camshaft : -1;
}

// The largest marks of main phase types 4 and 5 on the wheel.
int MarksLimit(int type, int kind, int nominal)
{
    int limit = 16;
    if (type == 5)
    {
        if (kind == -2)
            limit = nominal / 5 + 1;
        else if (kind == -1 || kind == 1)
            limit = nominal / 4 + 1;
        else if (kind == 0)
            limit = nominal / 3 + 1;
    }
    else
    {
        if (kind == -2)
            limit = 2 * nominal / 5 - 1;
        else if (kind == -1 || kind == 1)
            limit = nominal / 2 - 1;
        else if (kind == 0)
            limit = 2 * nominal / 3 - 1;
    }
    return limit > 16 ? 16 : limit;
}

// Step 4 of the main phase: the marks against the type; 0 when they hold.
uint32_t MarksFault(int type, int marks, int kind, int nominal)
{
    switch (type)
    {
    case 3:
        return marks >= 2 && marks <= 16 ? 0u : uint32_t{IDS_MAIN_TEETH};
    case 4:
    case 5:
    {
        const int limit = MarksLimit(type, kind, nominal);
        if (limit < 3)
            return IDS_MAIN_TEETH_WHEEL;
        return marks >= 3 && marks <= limit ? 0u : uint32_t{IDS_MAIN_TEETH};
    }
    case 1:
    case 2:
        return marks >= 1 && marks <= 16 ? 0u : uint32_t{IDS_MAIN_TEETH};
    default:
        return 0;
    }
}

uint32_t MainPhaseFault(const Configuration& config, const MainPhase& valid)
{
    const FlywheelTable fly(config.flywheel);
    const int type = fly.MainPhaseType();
    const int marks = fly.Marks(0);
    const int tooth = fly.CrankTooth(0);
    const int actual = fly.ActualTeeth();
    const int o = fly.Occurrences();
    if (valid.camshaft == -1)
        return IDS_MAIN_CAMSHAFT_UNKNOWN;
    if (valid.type != type)
        return IDS_MAIN_TYPE_UNKNOWN;
    if ((type == 0 || type >= 3) && o > 1)
        return IDS_MAIN_TYPE_REFERENCES;
    if (const uint32_t fault = MarksFault(type, marks, fly.MarkKind(), fly.NominalTeeth()))
        return fault;
    if (type == 0)
        return 0;
    if (type == 1 && tooth >= actual / o)
        return IDS_MAIN_CAMSHAFT_TOOTH;
    if (tooth >= 2 * actual)
        return IDS_MAIN_CAMSHAFT_TOOTH;
    return MarkWord(marks, fly.NominalTeeth(), actual, type, o) == fly.Word(FLY_MARK_WORD)
               ? 0u
               : uint32_t{IDS_MAIN_MARK};
}

bool CheckMainPhase(const Configuration& config, MainPhase& main, Faults& faults)
{
    const FlywheelTable fly(config.flywheel);
    const int type = fly.MainPhaseType();
    const uint16_t types = config.caps.PhaseTypes();
    main.camshaft = ValidCamshaft(config.caps, fly.Camshaft(0));
    main.type = type >= 1 && type <= 5 && ((types >> (type - 1)) & 1) ? type : 0;
    const uint32_t fault = MainPhaseFault(config, main);
    if (!fault)
        return true;
    faults.push_back({fault});
    main = {};
    return false;
}

bool CheckAuxiliaryPhases(const Configuration& config, const MainPhase& main, Faults& faults)
{
    const FlywheelTable fly(config.flywheel);
    std::array<bool, 4> ok{true, true, true, true};
    std::array<int, 4> marks{}, cams{};
    cams[0] = main.camshaft;
    bool needsMain = false;
    for (size_t i = 1; i <= 3; ++i)
    {
        marks[i] = fly.Marks(i);
        cams[i] = ValidCamshaft(config.caps, fly.Camshaft(i));
        if (marks[i] != 0 && main.type == 0)
            ok[i] = false, needsMain = true;
    }
    if (needsMain)
    {
        faults.push_back({IDS_AUXILIARY_NEEDS_MAIN});
        return false;
    }
    for (size_t i = 1; i <= 3; ++i)
    {
        for (size_t j = 0; j < i; ++j)
        {
            if (marks[i] != 0 && (j == 0 || marks[j] != 0) && cams[i] == cams[j])
            {
                faults.push_back({IDS_SAME_CAMSHAFT});
                return false;
            }
        }
    }
    bool passed = true;
    for (size_t i = 1; i <= 3; ++i)
    {
        if (marks[i] == 0)
            continue;
        const uint32_t base = IDS_AUXILIARY_TEETH + 10 * static_cast<uint32_t>(i - 1);
        if (cams[i] == -1)
            faults.push_back({base + 2}), passed = false;
        else if (marks[i] > 16)
            faults.push_back({base}), passed = false;
        if (fly.CrankTooth(i) >= 2 * fly.ActualTeeth())
            faults.push_back({base + 1}), passed = false;
    }
    return passed;
}

// Bank 1 (bits clear) or 2 (bits set): its second half is its first half turned by 360 degrees.
bool BankRegular(const EngineTable& engine, int n, bool second)
{
    std::vector<uint16_t> angles;
    for (int i = 0; i < n; ++i)
        if ((((engine.Banks() >> i) & 1) != 0) == second)
            angles.push_back(engine.Angle(static_cast<size_t>(i)));
    const size_t quarter = static_cast<size_t>(n / 4);
    for (size_t h = 0; h < quarter && quarter + h < angles.size(); ++h)
        if (angles[quarter + h] != static_cast<uint16_t>(angles[h] + 0x8000))
            return false;
    return true;
}

bool CheckCylinders(const Configuration& config, Faults& faults)
{
    const EngineTable engine(config.engine);
    int n = engine.Cylinders();
    const std::optional<int> bit = CylinderBit(n);
    const uint16_t mask = config.caps.CylinderMask();
    bool ok = true;
    if (!bit || !((mask >> *bit) & 1))
    {
        faults.push_back({IDS_CYLINDER_COUNT});
        ok = false;
        n = 0;
    }
    else
    {
        for (int i = 1; i < n && ok; ++i)
            if (engine.Angle(static_cast<size_t>(i)) < engine.Angle(static_cast<size_t>(i - 1)))
                faults.push_back({IDS_ANGLES_DECREASE}), ok = false;
    }
    const bool paired = ok && config.caps.Ignition(2) < n;
    if (engine.Banks() != 0)
    {
        if (!(mask & CAP_BANKS))
            return faults.push_back({IDS_BANKS_NOT_ALLOWED}), false;
        if (!paired)
            return ok;
        if (n % 4 != 0)
            return faults.push_back({IDS_BANKS_NOT_FOR_COUNT}), false;
        if (CountBits16(engine.Banks() & ((1u << n) - 1)) * 2 != n)
            return faults.push_back({IDS_BANKS_UNEVEN}), false;
        if (!BankRegular(engine, n, false) || !BankRegular(engine, n, true))
            return faults.push_back({IDS_BANKS_IRREGULAR}), false;
        return ok;
    }
    if (!paired)
        return ok;
    for (int h = 0; h < n / 2; ++h)
    {
        const auto first = static_cast<size_t>(h);
        if (engine.Angle(first + static_cast<size_t>(n / 2)) !=
            static_cast<uint16_t>(engine.Angle(first) + 0x8000))
            return faults.push_back({IDS_ANGLES_OPPOSED}), false;
    }
    return ok;
}

bool CheckFlywheel(const Configuration& config, const MainPhase& main, Faults& faults)
{
    const FlywheelTable fly(config.flywheel);
    const int a = fly.ActualTeeth();
    const int k = fly.MarkKind();
    const int o = fly.Occurrences();
    bool ok = true;
    auto fault = [&](uint32_t id) { faults.push_back({id}), ok = false; };
    if (a < 8 || a > 58 || k < -2 || k > 1)
        fault(IDS_TEETH_NOT_ALLOWED);
    if (k == 0 && (main.type == 0 || main.type == 1 || main.type == 3))
        fault(IDS_MAIN_TYPE_WHEEL);
    if (a % o != 0)
        fault(IDS_REFERENCES_TEETH);
    if ((k == 1 && a < 3 * o) || (k == 0 && o > 1))
        fault(IDS_REFERENCES_WHEEL);
    return ok;
}

bool SameTable(std::span<const uint16_t> a, const Words& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace

std::wstring FaultText(const Fault& fault)
{
    std::wstring text = LoadTextW(fault.text);
    if (fault.number >= 0)
        text += std::to_wstring(fault.number);
    if (fault.closing)
        text += LoadTextW(fault.closing);
    if (fault.bracket)
        text += L" )";
    return text;
}

PhaseVerdict CheckEngineFlywheelPhases(const Configuration& config, Faults& faults)
{
    MainPhase main;
    const bool mainOk = CheckMainPhase(config, main, faults);
    const bool auxiliaryOk = CheckAuxiliaryPhases(config, main, faults);
    PhaseVerdict verdict;
    verdict.cylindersOk = CheckCylinders(config, faults);
    verdict.flywheelOk = CheckFlywheel(config, main, faults);
    verdict.passed = mainOk && auxiliaryOk && verdict.cylindersOk && verdict.flywheelOk;
    return verdict;
}

bool CheckInjection(const Configuration& config, Faults& faults)
{
    const EngineTable engine(config.engine);
    const Capabilities& caps = config.caps;
    const uint16_t w = engine.Injection();
    const int n = engine.Cylinders();
    const int mainType = FlywheelTable(config.flywheel).MainPhaseType();
    const size_t before = faults.size();
    if ((w & INJECTION_DIRECT) && (mainType == 0 || mainType == 3))
        faults.push_back({IDS_DIRECT_NEEDS_PHASE});
    if ((w & INJECTION_TWO_RAILS_SEQUENTIAL) && 2 * n > caps.Injection(2))
        faults.push_back({IDS_INJECTION_CHANNELS_TWO_RAILS, n, IDS_CYLINDERS_TAIL});
    if ((w & INJECTION_ONE_RAIL_SEQUENTIAL) && n > caps.Injection(2))
        faults.push_back({IDS_INJECTION_CHANNELS, n, IDS_CYLINDERS_TAIL});
    const uint16_t p = w & ENG_PEAK_HOLD_INJECTORS;
    const uint16_t modes = caps.Injection(1);
    const uint16_t step = caps.Injection(6);
    bool peakHoldOk = true;
    if (CountBits16(p) > 1 || (p & ~modes) != 0)
        peakHoldOk = false;
    else if (p != 0 && step != 0)
        peakHoldOk = engine.Word(ENG_PEAK_DURATION) <= caps.Injection(4) &&
                     engine.Word(ENG_PEAK_LEVEL) <= caps.Injection(5) &&
                     engine.Word(ENG_HOLD_LEVEL) <= caps.Injection(5) &&
                     engine.Word(ENG_PEAK_LEVEL) % step == 0 && engine.Word(ENG_HOLD_LEVEL) % step == 0;
    else if ((modes & 0x4000) && !(w & 0x4000))
        peakHoldOk = false;
    if (!peakHoldOk)
        faults.push_back({IDS_PEAK_HOLD});
    if (CountBits16(w & 0x3FFF) > 1 || (w & modes & 0x1FF) == 0)
        faults.push_back({IDS_INJECTION_CONFIGURATION});
    return faults.size() == before;
}

bool CheckIgnition(const Configuration& config, Faults& faults)
{
    const EngineTable engine(config.engine);
    const Capabilities& caps = config.caps;
    const uint16_t ignition = engine.Ignition();
    const int n = engine.Cylinders();
    const size_t before = faults.size();
    if (engine.Word(ENG_IGNITION_DELAY) > caps.Ignition(4))
        faults.push_back({IDS_IGNITION_DELAY});
    if ((ignition & IGNITION_STATIC) && n > caps.Ignition(2))
        faults.push_back({IDS_IGNITION_CHANNELS, n, IDS_CYLINDERS_TAIL});
    if ((ignition & IGNITION_TWIN_SPARK) && caps.Ignition(3) < 2)
        faults.push_back({IDS_IGNITION_CHANNELS, n, IDS_CYLINDERS_TAIL});
    if (ignition & IGNITION_DISTRIBUTED)
    {
        if (n > caps.Ignition(3))
            faults.push_back({IDS_IGNITION_CHANNELS, n, IDS_CYLINDERS_TAIL});
        const FlywheelTable fly(config.flywheel);
        const int half3 = (3 * n + 1) / 2;
        int least = half3;
        switch (fly.MarkKind())
        {
        case -2:
            least = (5 * n + 1) / 2 - 2;
            break;
        case -1:
            least = 2 * n - 1;
            break;
        case 1:
            least = half3 + 1;
            break;
        default:
            break;
        }
        if (fly.ActualTeeth() < least)
            faults.push_back({IDS_DISTRIBUTED_TEETH, least, IDS_TEETH_TAIL});
    }
    if (CountBits16(ignition) > 1 || (ignition & caps.Ignition(1)) == 0)
        faults.push_back({IDS_IGNITION_CONFIGURATION});
    return faults.size() == before;
}

void CheckRailScales(const Configuration& config, const std::function<bool(uint32_t id)>& named,
                     Faults& faults)
{
    const EngineTable engine(config.engine);
    if (config.caps.RailMapCount() == 0 || !named(config.caps.RailMap(0)) ||
        !(engine.Injection() & INJECTION_TWO_RAILS))
        return;
    constexpr int rail = 2;
    const bool noVertical = engine.NoScaleInput(ENG_RAIL2_VERTICAL);
    const bool noHorizontal = engine.NoScaleInput(ENG_RAIL2_HORIZONTAL);
    if (!noVertical && !named(engine.ScaleInput(ENG_RAIL2_VERTICAL)))
        faults.push_back({IDS_RAIL_VERTICAL_UNKNOWN, rail, 0, true});
    if (!noHorizontal && !named(engine.ScaleInput(ENG_RAIL2_HORIZONTAL)))
        faults.push_back({IDS_RAIL_HORIZONTAL_UNKNOWN, rail, 0, true});
    if (noVertical && noHorizontal)
        faults.push_back({IDS_RAIL_NO_SCALE, rail, 0, true});
}

Regenerated RegenerateFlywheel(const Words& engine, const Words& flywheel, const ToothTables& stored)
{
    Regenerated made;
    made.flywheel = flywheel;
    if (!GenerateFlywheelTables(made.flywheel, engine, made.teeth))
        return made;
    for (size_t part = 0; part < FLYWHEEL_PARTS; ++part)
    {
        const Words* storedPart[] = {&flywheel, &stored.interval, &stored.angle, &stored.position,
                                     &stored.reference};
        if (!SameTable(*storedPart[part], PartOf(made, static_cast<FlywheelPart>(part))))
            made.differing.push_back(static_cast<FlywheelPart>(part));
    }
    return made;
}

const Words& PartOf(const Regenerated& made, FlywheelPart part)
{
    switch (part)
    {
    case PART_INTERVAL:
        return made.teeth.interval;
    case PART_ANGLE:
        return made.teeth.angle;
    case PART_POSITION:
        return made.teeth.position;
    case PART_REFERENCE:
        return made.teeth.reference;
    default:
        return made.flywheel;
    }
}

} // namespace vyremg
