#include "TableUpgrade.h"

#include "ToothTables.h"

#include "Framework/Tables/EngineTables.h"
#include "Framework/Tables/TableChecks.h"

#include <algorithm>

namespace vyremg
{
namespace
{

constexpr size_t OLD_ENGINE_BYTES = 44;
constexpr size_t OLD_FLYWHEEL_BYTES = 40;
constexpr size_t OLDEST_FLYWHEEL_BYTES = 36;

uint16_t Rounded(uint32_t x, uint32_t y)
{
    return static_cast<uint16_t>(x / y + (2 * (x % y) >= y ? 1 : 0));
}

void UpgradeAngles(const Words& old, Words& table)
{
    const uint32_t n = std::min<uint32_t>(old[6], ENG_ANGLES);
    const uint16_t b = old[7];
    if (n == 0)
        return;
    if (b == 0)
    {
        for (uint32_t i = 0; i < n; ++i)
            table[ENG_FIRST_ANGLE + i] = Rounded(i * 0x10000, n);
        return;
    }
    const uint32_t m = n & ~1u;
    for (uint32_t j = 0; j < m / 2; ++j)
    {
        const uint16_t v = Rounded(j * 0x20000, m);
        table[ENG_FIRST_ANGLE + 2 * j] = v;
        table[ENG_FIRST_ANGLE + 2 * j + 1] = static_cast<uint16_t>(v + b);
    }
}

} // namespace

std::optional<Words> UpgradeEngineWords(const Words& old, const std::function<bool(uint32_t id)>& named)
{
    if (!CheckTableLength(old, OLD_ENGINE_BYTES))
        return std::nullopt;
    Words table(ENGINE_TABLE_WORDS, 0);
    table[0] = ENGINE_TABLE_BYTES;
    table[ENG_FORMAT] = old[1];
    for (size_t i = 0; i < 4; ++i)
        table[ENG_FIRST_SCALE_OFFSET + i] = static_cast<uint16_t>(25 + 2 * i);
    table[ENG_CYLINDERS] = old[6];
    for (size_t i = 0; i < 6; ++i)
        table[ENG_IGNITION + i] = old[8 + i];
    for (size_t p = 0; p < 4; ++p)
    {
        const uint16_t low = old[14 + 2 * p];
        const uint16_t high = old[15 + 2 * p];
        const bool kept = low != 0 && named(low | static_cast<uint32_t>(high) << 16);
        table[ENG_RAIL2_VERTICAL + 2 * p] = kept ? low : SCALE_NONE_LOW;
        table[ENG_RAIL2_VERTICAL + 2 * p + 1] = kept ? high : SCALE_NONE_HIGH;
    }
    UpgradeAngles(old, table);
    return table;
}

std::optional<Words> UpgradeFlywheelWords(const Words& source)
{
    Words old = source;
    if (CheckTableLength(old, OLDEST_FLYWHEEL_BYTES))
    {
        old.insert(old.end(), {0, 0});
        old[0] = OLD_FLYWHEEL_BYTES;
    }
    if (!CheckTableLength(old, OLD_FLYWHEEL_BYTES))
        return std::nullopt;
    Words table(FLYWHEEL_WORDS, 0);
    table[0] = FLYWHEEL_BYTES;
    table[FLY_TEETH] = static_cast<uint16_t>(old[2] * 256 + old[1]);
    table[FLY_TOOTH_BOUNDS] = static_cast<uint16_t>(old[3] * 256 + old[4]);
    const size_t kept[] = {5, 6, 7, 9, 10, 11, 12, 13};
    for (size_t i = 0; i < 8; ++i)
        table[3 + i] = old[kept[i]];
    const bool main = old[14] != 0 && (old[15] & 0xFF) != 0;
    const bool auxiliary = old[16] != 0 && (old[17] & 0xFF) != 0;
    const uint16_t camshaft = old[16] == 1 ? 0x400 : old[16] == 2 ? 0x800 : 0xC00;
    if (main)
    {
        table[FLY_PHASES] = static_cast<uint16_t>(old[14] + (auxiliary ? camshaft : 0));
        table[FLY_FIRST_PHASE_INPUT] = static_cast<uint16_t>(old[18] * 256 + (old[15] & 0xFF));
        if (auxiliary)
            table[FLY_FIRST_PHASE_INPUT + 1] = static_cast<uint16_t>(old[19] * 256 + (old[17] & 0xFF));
    }
    const FlywheelTable wheel(table);
    table[FLY_MARK_WORD] = MarkWord(old[15] & 0xFF, wheel.NominalTeeth(), wheel.ActualTeeth(),
                                    wheel.MainPhaseType(), wheel.Occurrences());
    return table;
}

} // namespace vyremg
