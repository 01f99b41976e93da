#include "ToothTables.h"

#include "Framework/Tables/EngineTables.h"

#include <cstddef>

namespace vyremg
{
namespace
{

// The wheel as the tables see it: weights of the 2A teeth of one cycle in the family's unit.
struct Wheel
{
    int actual = 0;      // A
    int occurrences = 1; // o
    int kind = 0;        // k
    int nominal = 0;     // N = A - k o
    std::vector<int> weights;
    int units = 0;   // per cycle
    int regular = 1; // the regular pitch
};

int Cyclic(int value, int count)
{
    return ((value % count) + count) % count;
}

int Rounded(uint64_t x, uint64_t y)
{
    return static_cast<int>(x / y + (x % y >= y / 2 ? 1 : 0));
}

bool MakeWheel(uint16_t word, Wheel& wheel)
{
    wheel.actual = word & 0x3F;
    wheel.occurrences = ((word >> 6) & 0x3) + 1;
    wheel.kind = (wheel.actual - (word >> 8)) / wheel.occurrences;
    if (wheel.kind < -2 || wheel.kind > 1 || wheel.actual == 0)
        return false;
    wheel.nominal = wheel.actual - wheel.kind * wheel.occurrences;
    const int teeth = 2 * wheel.actual;
    const int segment = wheel.actual / wheel.occurrences;
    if (wheel.kind < 0)
    {
        wheel.weights.assign(static_cast<size_t>(teeth), 1);
        for (int j = 1; j <= wheel.occurrences; ++j)
            for (int base : {0, wheel.actual})
                wheel.weights[static_cast<size_t>(Cyclic(j * segment - 1 + base, teeth))] = 1 - wheel.kind;
        wheel.units = 2 * wheel.nominal;
    }
    else if (wheel.kind == 1)
    {
        wheel.weights.assign(static_cast<size_t>(teeth), 2);
        for (int j = 1; j <= wheel.occurrences; ++j)
            for (int base : {0, wheel.actual})
                for (int back : {3, 2})
                    wheel.weights[static_cast<size_t>(Cyclic(j * segment - back + base, teeth))] = 1;
        wheel.units = 4 * wheel.nominal;
        wheel.regular = 2;
    }
    else
    {
        wheel.weights.assign(static_cast<size_t>(teeth), 1);
        wheel.units = teeth;
    }
    return wheel.nominal > 0;
}

int Weight(const Wheel& wheel, int tooth)
{
    return wheel.weights[static_cast<size_t>(Cyclic(tooth, static_cast<int>(wheel.weights.size())))];
}

// Entry i: the tooth u before i, and the tooth t one interval before u (a long tooth straddling
// the interval's start moves u back one tooth).
bool IntervalEntry(const Wheel& wheel, int i, int interval, uint16_t& entry)
{
    const int teeth = static_cast<int>(wheel.weights.size());
    int u = i == 0 ? teeth - 1 : i - 1;
    int walked = 0;
    for (int restarts = 0; restarts <= teeth; ++restarts)
    {
        int sum = 0;
        for (int j = u; walked <= 4 * teeth; --j, ++walked)
        {
            sum += Weight(wheel, j);
            if (sum == interval)
            {
                entry = static_cast<uint16_t>(Cyclic(j - 1, teeth) * 512 + Cyclic(u, teeth) * 2);
                return true;
            }
            if (sum > interval)
                break;
        }
        u = Cyclic(u - 1, teeth);
    }
    return false;
}

bool IntervalTable(const Wheel& wheel, int cylinders, Words& table, uint64_t& d)
{
    const int teeth = static_cast<int>(wheel.weights.size());
    const int base = wheel.kind == 0 ? wheel.actual : wheel.nominal;
    int c = (2 * base + cylinders - 1) / cylinders;
    if (c > base)
        c = base;
    const int interval = wheel.kind == 1 ? 2 * c : c;
    table.assign(static_cast<size_t>(teeth + 2), 0);
    for (int i = 0; i <= teeth; ++i)
        if (!IntervalEntry(wheel, i, interval, table[static_cast<size_t>(i + 1)]))
            return false;
    d = static_cast<uint64_t>(Rounded(static_cast<uint64_t>(base) * 65536, static_cast<uint64_t>(c)));
    return d != 0;
}

Words AngleTable(const Wheel& wheel)
{
    Words table(wheel.weights.size() + 1, 0);
    uint64_t before = 0;
    for (size_t i = 0; i < wheel.weights.size(); ++i)
    {
        table[i + 1] = static_cast<uint16_t>(Rounded(before * 65536, static_cast<uint64_t>(wheel.units)));
        before += static_cast<uint64_t>(wheel.weights[i]);
    }
    return table;
}

struct Position
{
    int weight;
    int tooth;
};

std::vector<Position> Positions(const Wheel& wheel)
{
    const int segment = wheel.nominal / wheel.occurrences;
    std::vector<Position> positions;
    int h = 0;
    for (int s = 0; s < 2 * wheel.occurrences; ++s)
    {
        if (wheel.kind == 1)
        {
            for (int p = 0; p < segment - 2; ++p)
                positions.push_back({1, h++});
            positions.push_back({1, h});
            positions.push_back({1, h + 2});
            h += 3;
            continue;
        }
        for (int p = 0; p < segment + wheel.kind - 1; ++p)
            positions.push_back({1, h++});
        positions.push_back({1 - wheel.kind, h});
        for (int p = 0; p < -wheel.kind; ++p)
            positions.push_back({0, h});
        ++h;
    }
    positions.resize(static_cast<size_t>(2 * wheel.nominal), Position{1, h});
    return positions;
}

uint16_t PositionEntry(const std::vector<Position>& positions, int j)
{
    const int count = static_cast<int>(positions.size());
    auto at = [&](int p) { return positions[static_cast<size_t>(Cyclic(p, count))]; };
    if (at(j).weight == 0)
    {
        int s = 1;
        while (s < count && at(j - s).weight == 0)
            ++s;
        return static_cast<uint16_t>(s * 0x2000 + at(j - s).tooth);
    }
    int sum = 0;
    int p = j - 1;
    for (int steps = 0; steps < count; ++steps, --p)
    {
        sum += at(p).weight;
        if (sum >= 1)
            break;
    }
    return static_cast<uint16_t>(sum * 0x2000 + at(p).tooth);
}

Words PositionTable(const Wheel& wheel)
{
    const int teeth = static_cast<int>(wheel.weights.size());
    if (wheel.kind == 0)
    {
        Words table(static_cast<size_t>(teeth + 1), 0);
        for (int j = 0; j < teeth; ++j)
            table[static_cast<size_t>(j + 1)] = static_cast<uint16_t>(0x2000 + Cyclic(j - 1, teeth));
        return table;
    }
    const std::vector<Position> positions = Positions(wheel);
    const int count = static_cast<int>(positions.size());
    Words table(positions.size() + 1, 0);
    for (int j = 0; j < count; ++j)
    {
        table[static_cast<size_t>(j + 1)] =
            wheel.kind == 1
                ? static_cast<uint16_t>(0x2000 + positions[static_cast<size_t>(Cyclic(j - 1, count))].tooth)
                : PositionEntry(positions, j);
    }
    return table;
}

Words ReferenceTable(const Wheel& wheel)
{
    const int teeth = static_cast<int>(wheel.weights.size());
    Words table(static_cast<size_t>(teeth + 1), 0);
    for (int i = 0; i < teeth; ++i)
    {
        int g = i - 1;
        for (int steps = 0; steps < teeth && Weight(wheel, g) != wheel.regular; ++steps)
            --g;
        table[static_cast<size_t>(i + 1)] = static_cast<uint16_t>(2 * Cyclic(g, teeth));
    }
    return table;
}

void SizeWord(Words& table)
{
    table[0] = static_cast<uint16_t>(table.size() * 2);
}

void Store32(Words& flywheel, size_t word, uint64_t value)
{
    flywheel[word] = static_cast<uint16_t>(value & 0xFFFF);
    flywheel[word + 1] = static_cast<uint16_t>((value >> 16) & 0xFFFF);
}

void WriteConstants(const Wheel& wheel, uint64_t d, Words& flywheel)
{
    const int a = wheel.actual;
    const uint64_t n = static_cast<uint64_t>(wheel.nominal);
    flywheel[FLY_TOOTH_BOUNDS] = static_cast<uint16_t>((a - 1) * 256 + a - 2);
    uint64_t perRevolution = 60000000 / static_cast<uint64_t>(a);
    if (wheel.kind < 0)
    {
        flywheel[FLY_FIRST_CONSTANT] = static_cast<uint16_t>(0xF0000 / (10 - 10 * wheel.kind));
        flywheel[FLY_PITCH] =
            static_cast<uint16_t>(Rounded(static_cast<uint64_t>(2 - wheel.kind) * 65536, 2 * n));
        perRevolution = 60000000 * static_cast<uint64_t>(1 - wheel.kind) / n;
    }
    else if (wheel.kind == 1)
    {
        flywheel[FLY_FIRST_CONSTANT] = static_cast<uint16_t>(0xF0000 / 20);
        flywheel[FLY_PITCH] = static_cast<uint16_t>(Rounded(2 * 65536, 2 * n));
        perRevolution = 60000000 / n;
    }
    else
    {
        flywheel[FLY_FIRST_CONSTANT] = 0;
        flywheel[FLY_PITCH] = static_cast<uint16_t>(Rounded(2 * 65536, 2 * static_cast<uint64_t>(a)));
    }
    Store32(flywheel, FLY_FIRST_CONSTANT + 2, perRevolution);
    Store32(flywheel, FLY_FIRST_CONSTANT + 4, 60000000ull * 65536 / d);
}

} // namespace

bool GenerateFlywheelTables(Words& flywheel, const Words& engine, ToothTables& tables)
{
    tables = {};
    const int cylinders = EngineTable(engine).Cylinders();
    Wheel wheel;
    if (flywheel.size() < FLYWHEEL_WORDS || cylinders < 1 ||
        !MakeWheel(FlywheelTable(flywheel).Word(FLY_TEETH), wheel))
        return false;
    ToothTables made;
    uint64_t d = 0;
    if (!IntervalTable(wheel, cylinders, made.interval, d))
        return false;
    made.angle = AngleTable(wheel);
    made.position = PositionTable(wheel);
    made.reference = ReferenceTable(wheel);
    for (Words* table : {&made.interval, &made.angle, &made.position, &made.reference})
        SizeWord(*table);
    WriteConstants(wheel, d, flywheel);
    tables = std::move(made);
    return true;
}

uint16_t MarkWord(int marks, int nominal, int actual, int type, int occurrences)
{
    const int kind = (actual - nominal) / (occurrences > 0 ? occurrences : 1);
    const int f = kind == -2 ? 3 : kind == -1 ? 2 : 1;
    switch (type)
    {
    case 1:
    case 2:
    case 3:
        return static_cast<uint16_t>(actual);
    case 4:
        return static_cast<uint16_t>(4 * nominal / (marks + 1) - f);
    case 5:
        return static_cast<uint16_t>(marks == 1 ? actual : 2 * nominal / (marks - 1) - f);
    default:
        return 0;
    }
}

} // namespace vyremg
