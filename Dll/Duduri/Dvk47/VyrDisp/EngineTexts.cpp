#include "EngineTexts.h"

#include "StringIds.h"

#include "Framework/Text/DisplayTexts.h"
#include "Framework/Text/TextLoad.h"

#include <array>
#include <cstdio>
#include <span>

namespace vyrdisp
{

namespace
{

constexpr int32_t CENTRE = 0x8000;
constexpr int32_t RATIO_CENTRE = 0x4000;
constexpr FixedScale RATIO_SCALE{0x8000, 15};

using NumberText = std::string (*)(int32_t value);

// How one export shows its value: the listed values by their word, any other value by `other`,
// and a variation by `variation`.
struct DisplayForm
{
    std::span<const DisplayWord> words;
    NumberText other;
    NumberText variation;
};

std::string Unknown(int32_t)
{
    return LoadTextA(IDS_UNKNOWN);
}

// The common form of a variation: "->STABLE" at the centre, else the signed amount.
template <int32_t Centre>
std::string Variation(int32_t value)
{
    return value == Centre ? LoadTextA(IDS_STABLE) : VariationText(value, Centre);
}

template <const auto& Words>
std::string ListedVariation(int32_t value)
{
    return DisplayWordOf(Words, value, IDS_UNKNOWN);
}

template <uint32_t Below, uint32_t Above>
std::string Direction(int32_t value)
{
    return DirectionWord(value, CENTRE, IDS_STABLE, Below, Above);
}

std::string Unsigned(int32_t value)
{
    return UnsignedText(static_cast<uint32_t>(value));
}

std::string SignedAmount(int32_t value)
{
    return VariationText(value, CENTRE);
}

// Neither reverse nor neutral: a gear number above the centre, disabled below it.
std::string GearNumber(int32_t value)
{
    if (value < 0x7FFF)
        return LoadTextA(IDS_GEAR_DISABLED);
    return UnsignedText(static_cast<uint32_t>(value - CENTRE));
}

// A turbo speed in hundredths, three decimals shown; a blank flag would apply to signed numbers
// only, so the width alone right-aligns it.
std::string Hundredths(int32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%4u.%02u0", static_cast<uint32_t>(value / 100),
                  static_cast<uint32_t>(value % 100));
    return text;
}

// A turbo speed variation in hundredths around the centre, taken in 64 bits.
std::string SignedHundredths(int32_t value)
{
    const int64_t wide = value;
    const bool above = wide >= CENTRE;
    const int64_t amount = above ? wide - CENTRE : CENTRE - wide;
    char text[32];
    std::snprintf(text, sizeof text, "%c%3u.%02u0", above ? '+' : '-', static_cast<uint32_t>(amount / 100),
                  static_cast<uint32_t>(amount % 100));
    return text;
}

// A ratio of 0x8000 offset by 0x4000, six decimals; the sum taken in 64 bits.
std::string MaxRatio(int32_t value)
{
    return FixedPointText(static_cast<int64_t>(value) + RATIO_CENTRE, RATIO_SCALE, 6, "");
}

constexpr DisplayWord kGearPosition[] = {{0x7FFF, IDS_GEAR_REVERSE}, {0x8000, IDS_GEAR_NEUTRAL}};
constexpr DisplayWord kGearShift[] = {
    {0x7FFF, IDS_SHIFT_DOWN}, {0x8000, IDS_SHIFT_OFF}, {0x8001, IDS_SHIFT_UP}};
constexpr DisplayWord kGearShiftMoving[] = {
    {0x7FFF, IDS_SHIFT_TO_DOWN}, {0x8000, IDS_STABLE}, {0x8001, IDS_SHIFT_TO_UP}};
constexpr DisplayWord kSensorType[] = {{0, IDS_SENSOR_INDUCTIVE}, {1, IDS_SENSOR_HALL}};
constexpr DisplayWord kLimiterTarget[] = {
    {0, IDS_TARGET_INJECTION}, {1, IDS_TARGET_IGNITION}, {2, IDS_TARGET_BOTH}};
constexpr DisplayWord kLoadState[] = {{0, IDS_LOAD_TICK_OVER}, {1, IDS_LOAD_CUT_OFF}, {2, IDS_LOAD_NORMAL}};
constexpr DisplayWord kEngineState[] = {{0, IDS_ENGINE_STOP}, {1, IDS_ENGINE_START}, {2, IDS_ENGINE_RUNNING}};
constexpr DisplayWord kLimiterState[] = {{0, IDS_LIM_OFF}, {1, IDS_LIM_RUN}, {2, IDS_LIM_MOVE}};
constexpr DisplayWord kLimiterActive[] = {{0, IDS_LIM_RUN}, {1, IDS_LIM_MOVE}};
constexpr DisplayWord kLambdaState[] = {
    {0, IDS_LAMBDA_HEAT}, {1, IDS_LAMBDA_WAIT}, {2, IDS_LAMBDA_LOOP}, {3, IDS_LAMBDA_DISABLED}};
constexpr DisplayWord kBangState[] = {{0, IDS_BANG_OVER}, {1, IDS_BANG_OFF}, {2, IDS_BANG_ON}};
constexpr DisplayWord kErrorState[] = {{0, IDS_STATE_VALID}, {1, IDS_STATE_ERROR}};
constexpr DisplayWord kSpeedErrorState[] = {{0x7FFF, IDS_SPEED_MODE_ACTIVE}, {0x8000, IDS_STATE_VALID},
                                            {0x8001, IDS_SPEED_ERR_HARD},    {0x8002, IDS_SPEED_ERR_ACCEL},
                                            {0x8003, IDS_SPEED_ERR_SPEED},   {0x8004, IDS_SPEED_ERR_BOTH}};
constexpr DisplayWord kTurboMode[] = {{0, IDS_TURBO_PRESSURE}, {1, IDS_TURBO_RPM}};
constexpr DisplayWord kTurboModeMoving[] = {
    {0x7FFF, IDS_TURBO_TO_PRESSURE}, {0x8000, IDS_STABLE}, {0x8001, IDS_TURBO_TO_RPM}};
constexpr DisplayWord kFlatLimit[] = {{0, IDS_FLAT_ALWAYS}, {0x8000, IDS_FLAT_NEVER}};
constexpr DisplayWord kFlatState[] = {
    {0, IDS_FLAT_OFF}, {1, IDS_FLAT_OVER}, {2, IDS_FLAT_WAITING}, {3, IDS_FLAT_ACTIVE}};
constexpr DisplayWord kRstiState[] = {{0, IDS_RSTI_LET}, {1, IDS_RSTI_RESET}};
constexpr DisplayWord kResetDifference[] = {{0, IDS_RESET_DIFF_STANDARD}};
constexpr DisplayWord kMaxAttenuation[] = {{0, IDS_MAX_ATT_STANDARD}};
constexpr DisplayWord kMaxRatio[] = {{0, IDS_MAX_RATIO_STANDARD}};

// In the order of EngineDisplay.
constexpr std::array<DisplayForm, static_cast<size_t>(EngineDisplay::Count)> kForms{{
    {kGearPosition, GearNumber, Variation<CENTRE>},
    {kGearShift, Unknown, ListedVariation<kGearShiftMoving>},
    {kSensorType, Unknown, Direction<IDS_SENSOR_TO_INDUCTIVE, IDS_SENSOR_TO_HALL>},
    {kLimiterTarget, Unknown, Variation<CENTRE>},
    {{}, Hundredths, SignedHundredths},
    {{}, SignedHundredths, SignedHundredths},
    {kLoadState, Unknown, Variation<CENTRE>},
    {kEngineState, Unknown, Variation<CENTRE>},
    {kLimiterState, Unknown, Variation<CENTRE>},
    {kLimiterActive, Unknown, Variation<CENTRE>},
    {kLambdaState, Unknown, Variation<CENTRE>},
    {kBangState, Unknown, Variation<CENTRE>},
    {kErrorState, Unknown, Variation<CENTRE>},
    {kSpeedErrorState, Unknown, Variation<CENTRE>},
    {kTurboMode, Unknown, ListedVariation<kTurboModeMoving>},
    {kFlatLimit, SignedAmount, Variation<CENTRE>},
    {kFlatState, Unknown, Variation<CENTRE>},
    {kRstiState, Unknown, Direction<IDS_RSTI_TO_LET, IDS_RSTI_TO_RESET>},
    {kResetDifference, Unsigned, Variation<CENTRE>},
    {kMaxAttenuation, Unsigned, Variation<CENTRE>},
    {kMaxRatio, MaxRatio, Variation<RATIO_CENTRE>},
}};

} // namespace

std::string EngineDisplayText(EngineDisplay display, int32_t value, int32_t changing)
{
    const DisplayForm& form = kForms.at(static_cast<size_t>(display));
    if (changing != 0)
        return form.variation(value);
    for (const DisplayWord& word : form.words)
        if (word.value == value)
            return LoadTextA(word.textId);
    return form.other(value);
}

} // namespace vyrdisp
