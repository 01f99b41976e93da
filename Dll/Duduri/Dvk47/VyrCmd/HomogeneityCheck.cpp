#include "HomogeneityCheck.h"

#include "ConfigurationCodes.h"
#include "FlywheelTable.h"
#include "StringIds.h"

#include <algorithm>
#include <initializer_list>
#include <set>

namespace vyrcmd
{
namespace
{

bool OneOf(uint16_t code, std::initializer_list<uint16_t> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

struct TurboFlags
{
    bool servo = false;
    bool standard = false;
    bool servoTwice = false;
    bool mixed = false;
};

struct FuelPressureFlags
{
    bool pwm = false;
    bool synchronous = false;
    bool twice = false;
    bool mixed = false;
};

class HomogeneityChecker
{
public:
    HomogeneityChecker(const HomogeneityInput& input, DoubleManagementFlags& doubleFlags)
        : in_(input), doubleFlags_(doubleFlags)
    {
    }

    HomogeneityCheck Run()
    {
        if (AnyOutputUnread())
            return check_;
        CheckUniqueCodes();
        const bool allPassed = AllOutputsPassed();
        if (allPassed)
            CheckThrottles();
        CheckPhaseSensors();
        if (allPassed)
        {
            CheckCamshaftPairs();
            CheckTurbos();
            CheckFuelPressure();
        }
        check_.globalCheck = check_.lines.empty() ? 1 : -1;
        return check_;
    }

private:
    size_t Count() const { return in_.codes.size(); }
    bool Passed(size_t i) const { return in_.results[i] == 1; }
    bool Configured(uint16_t code) const { return IsConfigured(in_.codes, in_.results, code); }
    bool Seen(uint16_t code) const { return seen_.count(code) != 0; }
    void Line(uint32_t id) { check_.lines.push_back(id); }
    void LineIf(bool fault, uint32_t id)
    {
        if (fault)
            Line(id);
    }

    bool AnyOutputUnread() const
    {
        if (in_.results.size() < Count())
            return true;
        return std::any_of(in_.results.begin(), in_.results.begin() + Count(), [](int r) { return r < 0; });
    }

    bool AllOutputsPassed() const
    {
        return std::all_of(
            in_.results.begin(), in_.results.begin() + Count(), [](int r) { return r == 1; });
    }

    void CheckUniqueCodes()
    {
        for (uint16_t code : in_.codes)
        {
            if (!IsCodeUseAllowed(in_.codeByOutput, code))
            {
                Line(IDS_UNIQUE_CODE_TWICE);
                return;
            }
        }
    }

    void CheckThrottles()
    {
        if (!Configured(CODE_THROTTLE_2))
            return;
        if (!Configured(CODE_THROTTLE_1))
            Line(IDS_THROTTLE_2_WITHOUT_1);
        else
            LineIf(Configured(CODE_THROTTLE_2_ASYNC) != Configured(CODE_THROTTLE_1_ASYNC),
                   IDS_THROTTLE_TYPES_DIFFER);
    }

    void CheckPhaseSensors()
    {
        const std::array<bool, 4> cams = CamshaftsWithPhaseSensor(in_.flywheelTable);
        for (size_t i = 0; i < Count(); ++i)
        {
            if (!Passed(i))
                continue;
            const uint16_t c = in_.codes[i];
            LineIf(OneOf(c, {0x2002, 0x200D, 0x2011, 0x2803}) && !cams[CAM_INTAKE_1], IDS_INTAKE_1_NO_PHASE);
            LineIf(OneOf(c, {0x2003, 0x200E, 0x2012, 0x2804}) && !cams[CAM_INTAKE_2], IDS_INTAKE_2_NO_PHASE);
            LineIf(OneOf(c, {0x2004, 0x200F, 0x2013, 0x2805}) && !cams[CAM_EXHAUST_1],
                   IDS_EXHAUST_1_NO_PHASE);
            LineIf(OneOf(c, {0x2005, 0x2010, 0x2014, 0x2806}) && !cams[CAM_EXHAUST_2],
                   IDS_EXHAUST_2_NO_PHASE);
            NoteCamshaftCode(c);
        }
    }

    // An advancing and a delaying command make a double management; one alone leaves it half done.
    void NoteCamshaftCode(uint16_t c)
    {
        parity_[0] ^= OneOf(c, {0x200D, 0x2011});
        parity_[1] ^= OneOf(c, {0x200E, 0x2012});
        parity_[2] ^= OneOf(c, {0x200F, 0x2013});
        parity_[3] ^= OneOf(c, {0x2010, 0x2014});
        if (OneOf(c, {0x2002, 0x2003, 0x2004, 0x2005, 0x200D, 0x200E, 0x200F, 0x2010}))
            seen_.insert(c);
    }

    void CheckCamshaftPairs()
    {
        const bool report = in_.reportDoubleAtOnce ||
                            std::any_of(doubleFlags_.begin(), doubleFlags_.end(), [](bool f) { return f; });
        LineIf(parity_[0] && report, IDS_INTAKE_1_DOUBLE_INCOMPLETE);
        LineIf(parity_[1] && report, IDS_INTAKE_2_DOUBLE_INCOMPLETE);
        LineIf(parity_[2] && report, IDS_EXHAUST_1_DOUBLE_INCOMPLETE);
        LineIf(parity_[3] && report, IDS_EXHAUST_2_DOUBLE_INCOMPLETE);
        doubleFlags_ = parity_;
        LineIf((!parity_[0] && Seen(0x200D) && Seen(0x2003)) || (!parity_[1] && Seen(0x200E) && Seen(0x2002)),
               IDS_INTAKE_INCOMPATIBLE);
        LineIf((!parity_[2] && Seen(0x200F) && Seen(0x2005)) || (!parity_[3] && Seen(0x2010) && Seen(0x2004)),
               IDS_EXHAUST_INCOMPATIBLE);
        LineIf((Seen(0x2003) || Seen(0x200E)) && !(Seen(0x2002) || Seen(0x200D)), IDS_INTAKE_2_WITHOUT_1);
        LineIf((Seen(0x2005) || Seen(0x2010)) && !(Seen(0x2004) || Seen(0x200F)), IDS_EXHAUST_2_WITHOUT_1);
    }

    TurboFlags WalkTurbo(uint16_t servoA, uint16_t servoB, uint16_t standard) const
    {
        TurboFlags f;
        for (size_t i = 0; i < Count(); ++i)
        {
            const uint16_t c = in_.codes[i];
            if (c == servoA || c == servoB)
            {
                f.servoTwice = f.servo;
                f.mixed = f.standard;
                f.servo = true;
            }
            else if (c == standard)
            {
                f.mixed = f.servo;
                f.standard = true;
            }
        }
        return f;
    }

    void CheckTurbos()
    {
        const TurboFlags b1 = WalkTurbo(0x2015, 0x2810, 0x2007);
        const TurboFlags b2 = WalkTurbo(0x2016, 0x2811, 0x2008);
        const TurboFlags seq = WalkTurbo(0x2017, 0x2812, 0x2009);
        LineIf((b1.servo && b2.standard && !b2.servo) || (b2.servo && b1.standard && !b1.servo),
               IDS_TURBO_TYPES_DIFFER);
        LineIf(b1.servoTwice, IDS_TURBO_1_TWO_SERVOS);
        LineIf(b1.mixed, IDS_TURBO_1_MIXED);
        LineIf(b2.servoTwice, IDS_TURBO_2_TWO_SERVOS);
        LineIf(b2.mixed, IDS_TURBO_2_MIXED);
        LineIf(seq.servoTwice, IDS_TURBO_SEQ_TWO_SERVOS);
        LineIf(seq.mixed, IDS_TURBO_SEQ_MIXED);
        LineIf((b2.servo || b2.standard) && !(b1.servo || b1.standard), IDS_TURBO_2_WITHOUT_1);
    }

    // A second command of either kind on a bank is a second command, whatever came between.
    FuelPressureFlags WalkFuelPressure(uint16_t pwm, uint16_t synchronous) const
    {
        FuelPressureFlags f;
        for (size_t i = 0; i < Count(); ++i)
        {
            const uint16_t c = in_.codes[i];
            if (c == pwm)
            {
                f.mixed = f.mixed || f.synchronous;
                f.twice = f.twice || f.pwm;
                f.pwm = true;
            }
            else if (c == synchronous)
            {
                f.mixed = f.mixed || f.pwm;
                f.twice = f.twice || f.synchronous;
                f.synchronous = true;
            }
        }
        return f;
    }

    void CheckFuelPressure()
    {
        const FuelPressureFlags b1 = WalkFuelPressure(0x2006, CODE_FUEL_PRESSURE_SYNC_1);
        const FuelPressureFlags b2 = WalkFuelPressure(0x2018, CODE_FUEL_PRESSURE_SYNC_2);
        LineIf((b1.pwm && b2.synchronous && !b2.pwm) || (b2.pwm && b1.synchronous && !b1.pwm),
               IDS_FUEL_PRESSURE_TYPES_DIFFER);
        LineIf(b1.mixed, IDS_FUEL_PRESSURE_1_MIXED);
        LineIf(b1.twice, IDS_FUEL_PRESSURE_1_TWICE);
        LineIf(b2.mixed, IDS_FUEL_PRESSURE_2_MIXED);
        LineIf(b2.twice, IDS_FUEL_PRESSURE_2_TWICE);
        LineIf((b2.pwm || b2.synchronous) && !(b1.pwm || b1.synchronous), IDS_FUEL_PRESSURE_2_WITHOUT_1);
    }

    const HomogeneityInput& in_;
    DoubleManagementFlags& doubleFlags_;
    DoubleManagementFlags parity_{};
    std::set<uint16_t> seen_;
    HomogeneityCheck check_;
};

} // namespace

HomogeneityCheck CheckOutputsTogether(const HomogeneityInput& input, DoubleManagementFlags& doubleFlags)
{
    return HomogeneityChecker(input, doubleFlags).Run();
}

bool IsCodeUseAllowed(const CodeByOutput& codeByOutput, uint32_t code)
{
    const CodeDescriptor* d = FindCodeDescriptor(code);
    if (d && d->multipleUse)
        return true;
    const auto holders = std::count_if(codeByOutput.begin(), codeByOutput.end(),
                                       [code](const auto& entry) { return entry.second == code; });
    return holders < 2;
}

bool IsConfigured(const std::vector<uint16_t>& codes, const std::vector<int>& results, uint16_t code)
{
    for (size_t i = 0; i < codes.size() && i < results.size(); ++i)
        if (results[i] == 1 && codes[i] == code)
            return true;
    return false;
}

} // namespace vyrcmd
