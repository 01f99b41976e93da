#include "OutputCheck.h"

#include "ConfigurationCodes.h"
#include "StringIds.h"

#include <algorithm>
#include <bit>

namespace vyrcmd
{
namespace
{

constexpr uint32_t kFirstMapUsers = MAPF_FIRST | MAPF_MOTOR_1 | MAPF_MOTOR_2;
constexpr uint32_t kSecondMapUsers = MAPF_SECOND | MAPF_THROTTLE_1 | MAPF_THROTTLE_2 | MAPF_MIRROR_MPC |
                                     MAPF_MIRROR_MPD | MAPF_MOTOR_1 | MAPF_MOTOR_2;
// The codes whose second map pair is the shared PID pair (derivative, integral).
constexpr uint32_t kPidUsers = MAPF_THROTTLE_1 | MAPF_THROTTLE_2 | MAPF_MOTOR_1 | MAPF_MOTOR_2;

class RecordChecker
{
public:
    RecordChecker(const CommandRecord& record, const OutputCapabilities& caps, const CommandLimits& limits,
                  const VariableLookup& knowsVariable)
        : record_(record), caps_(caps), limits_(limits), knowsVariable_(knowsVariable)
    {
    }

    RecordCheck Run()
    {
        if (!RecordHasKnownFormat(record_))
        {
            check_.formatUnknown = true;
            check_.lines.push_back(IDS_RECORD_FORMAT_UNKNOWN);
            return check_;
        }
        CheckStructure();
        if (!CodeAllowed())
            return check_;
        CheckScaleInputs();
        CheckParameter();
        if (ModesFit())
            CheckPeakAndHold();
        return check_;
    }

private:
    uint16_t Word(size_t w) const { return RecordWordAt(record_, w); }
    uint32_t Code() const { return RecordCode(record_); }
    uint32_t Mode() const { return Word(REC_MODE) & ~MODE_INVERTED; }
    void Fault(uint32_t id) { check_.lines.push_back(id); }

    void CheckStructure()
    {
        if (!std::equal(kRecordStructureWords.begin(), kRecordStructureWords.end(), record_.begin() + 1))
            Fault(IDS_RECORD_STRUCTURE);
    }

    bool CodeAllowed()
    {
        if (CodeListHolds(caps_, Code()))
            return true;
        Fault(IDS_CODE_NOT_ALLOWED);
        return false;
    }

    void CheckInput(size_t low, uint32_t faultId)
    {
        if (Word(low) != 0 && !knowsVariable_(RecordInputId(record_, low)))
            Fault(faultId);
    }

    void CheckScaleInputs()
    {
        const uint32_t flags = GetCommandConfigurationProperty(PROP_MAP_FLAGS, Code(), limits_);
        if (flags & kFirstMapUsers)
        {
            CheckInput(REC_FIRST_VERTICAL, IDS_VERTICAL_INPUT_UNKNOWN);
            CheckInput(REC_FIRST_HORIZONTAL, IDS_HORIZONTAL_INPUT_UNKNOWN);
        }
        if (flags & kSecondMapUsers)
        {
            const bool pid = (flags & kPidUsers) != 0;
            CheckInput(REC_SECOND_VERTICAL,
                       pid ? IDS_PID_DERIVATIVE_INPUT_UNKNOWN : IDS_VERTICAL_INPUT_UNKNOWN);
            CheckInput(REC_SECOND_HORIZONTAL,
                       pid ? IDS_PID_INTEGRAL_INPUT_UNKNOWN : IDS_HORIZONTAL_INPUT_UNKNOWN);
        }
    }

    void CheckParameter()
    {
        const uint32_t parameter = Word(REC_PARAMETER);
        if (parameter < GetCommandConfigurationProperty(PROP_PARAMETER_MIN, Code(), limits_) ||
            parameter > GetCommandConfigurationProperty(PROP_PARAMETER_MAX, Code(), limits_))
            Fault(IDS_PARAMETER_OUT_OF_LIMITS);
    }

    // The mode must be one the output offers, at most one, fit the code, and hold what the output
    // imposes; the peak-and-hold values matter only when all of that holds.
    bool ModesFit()
    {
        const uint32_t mode = Mode();
        if (mode & ~(caps_.modes & 0xFFFF))
            return FaultAndStop(IDS_MODE_UNKNOWN);
        if (std::popcount(mode & 0xFFFF) > 1)
            return FaultAndStop(IDS_SEVERAL_MODES);
        CheckModeFitsCode(mode);
        if (((caps_.modes & MODE_PUSH_PULL_FIXED) && !(mode & MODE_PUSH_PULL_FIXED)) ||
            ((caps_.modes & MODE_PEAK_HOLD_FIXED) && !(mode & MODE_PEAK_HOLD_FIXED)))
            return FaultAndStop(IDS_MODE_UNKNOWN);
        return true;
    }

    bool FaultAndStop(uint32_t id)
    {
        Fault(id);
        return false;
    }

    void CheckModeFitsCode(uint32_t mode)
    {
        const uint32_t needs =
            GetCommandConfigurationProperty(PROP_CAPABILITY_MASK, Code(), limits_) & 0xFFFF;
        if ((needs & CAP_NEEDS_PUSH_PULL) && !(mode & (MODE_PUSH_PULL | MODE_PUSH_PULL_FIXED)))
            Fault(IDS_MODE_DOES_NOT_FIT);
        else if ((needs & CAP_NEEDS_PEAK_HOLD) && !(mode & (MODE_PEAK_HOLD | MODE_PEAK_HOLD_FIXED)))
            Fault(IDS_MODE_DOES_NOT_FIT);
    }

    void CheckPeakAndHold()
    {
        const uint32_t step = caps_.currentLevelStep & 0xFFFF;
        if (!(Mode() & (MODE_PEAK_HOLD | MODE_PEAK_HOLD_FIXED)) || step == 0)
            return;
        const uint32_t maxLevel = caps_.maxCurrentLevel & 0xFFFF;
        const uint16_t peak = Word(REC_PEAK_LEVEL);
        const uint16_t hold = Word(REC_HOLD_LEVEL);
        if (Word(REC_PEAK_DURATION) > (caps_.maxPeakDuration & 0xFFFF) || peak > maxLevel ||
            hold > maxLevel || peak % step != 0 || hold % step != 0)
            Fault(IDS_PEAK_HOLD_ERROR);
    }

    const CommandRecord& record_;
    const OutputCapabilities& caps_;
    const CommandLimits& limits_;
    const VariableLookup& knowsVariable_;
    RecordCheck check_;
};

// A positive twin code whose partner is a negative code binds the twin's code.
bool PositiveBinds(uint32_t positive, uint32_t other)
{
    if (TwinRole(positive) != ROLE_POSITIVE)
        return true;
    const uint32_t partnerRole = TwinRole(PartnerCode(positive));
    if (partnerRole == ROLE_NEGATIVE_OPTIONAL && other != CODE_NOT_USED)
        return other == PartnerCode(positive);
    if (partnerRole == ROLE_NEGATIVE_NEEDED)
        return other == PartnerCode(positive);
    return true;
}

bool NegativeBinds(uint32_t negative, uint32_t other, uint32_t p, uint32_t q)
{
    if (TwinRole(negative) < ROLE_NEGATIVE_OPTIONAL)
        return true;
    return other == PartnerCode(negative) && p == q;
}

} // namespace

RecordCheck CheckCommandRecord(const CommandRecord& record, const OutputCapabilities& caps,
                               const CommandLimits& limits, const VariableLookup& knowsVariable)
{
    return RecordChecker(record, caps, limits, knowsVariable).Run();
}

bool TwinRulesHold(uint32_t x, uint32_t y, uint32_t p, uint32_t q)
{
    return PositiveBinds(x, y) && PositiveBinds(y, x) && NegativeBinds(x, y, p, q) &&
           NegativeBinds(y, x, q, p);
}

} // namespace vyrcmd
