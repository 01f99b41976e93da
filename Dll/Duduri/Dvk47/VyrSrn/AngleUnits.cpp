#include "AngleUnits.h"

#include "plat/Format.h"

namespace
{

constexpr uint32_t kDegree = 100;
constexpr uint32_t kTenth = 10;

uint32_t Wrapped(int64_t hundredths)
{
    const auto cycle = static_cast<int64_t>(CYCLE_HUNDREDTHS);
    return static_cast<uint32_t>(((hundredths % cycle) + cycle) % cycle);
}

} // namespace

uint32_t AngleToHundredths(int32_t raw)
{
    // Only the low 16 bits hold the angle; a larger value from the host is not an angle.
    const uint64_t fraction = static_cast<uint32_t>(raw) & 0xFFFF;
    const uint64_t t = fraction * CYCLE_HUNDREDTHS / 0x10000;
    const uint64_t tenths = t / kTenth;
    return static_cast<uint32_t>(t % kTenth < 5 ? tenths * kTenth : tenths * kTenth + kTenth);
}

int32_t HundredthsToAngle(uint32_t hundredths)
{
    return static_cast<int32_t>(static_cast<uint64_t>(hundredths) * 0x10000 / CYCLE_HUNDREDTHS);
}

uint32_t CoarseStep(uint32_t hundredths, int delta)
{
    const uint32_t whole = hundredths - hundredths % kDegree;
    if (delta < 0)
        return Wrapped(static_cast<int64_t>(whole) + kDegree);
    if (delta > 0)
        return Wrapped(hundredths % kDegree ? static_cast<int64_t>(whole)
                                            : static_cast<int64_t>(whole) - kDegree);
    return hundredths;
}

uint32_t FineStep(uint32_t hundredths, int delta)
{
    if (delta < 0)
        return Wrapped(static_cast<int64_t>(hundredths) + kTenth);
    if (delta > 0)
        return Wrapped(static_cast<int64_t>(hundredths) - kTenth);
    return hundredths;
}

int AdvanceStep(int degrees, int delta)
{
    if (delta < 0)
        return degrees + 1 >= CYCLE_DEGREES ? 0 : degrees + 1;
    if (delta > 0)
        return degrees - 1 < 0 ? CYCLE_DEGREES - 1 : degrees - 1;
    return degrees;
}

std::wstring DegreesText(uint32_t hundredths)
{
    return plat::FormatW(L"%4u", hundredths / kDegree);
}

std::wstring HundredthsText(uint32_t hundredths)
{
    return plat::FormatW(L"%0.2u", hundredths % kDegree);
}

std::wstring AdvanceText(int degrees)
{
    const int a = ((degrees % CYCLE_DEGREES) + CYCLE_DEGREES) % CYCLE_DEGREES;
    if (a >= ADVANCE_ZERO)
        return plat::FormatW(L"+%3u", static_cast<unsigned>(a - ADVANCE_ZERO));
    return plat::FormatW(L"-%3u", static_cast<unsigned>(ADVANCE_ZERO - a));
}
