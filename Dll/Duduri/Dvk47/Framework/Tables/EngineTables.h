#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The engine configuration module's two tables, which the command, calibration, strategy, sensor
// and display modules read too: 16-bit words, word 0 the size in bytes. Angles are in units where
// 0x10000 is 720 degrees (one engine cycle); an identifier takes two words, the low half first.

// The engine table.
inline constexpr const char* ENGINE_TABLE_NAME = "TAB_CNFENG";
inline constexpr size_t ENGINE_TABLE_BYTES = 68;
inline constexpr size_t ENGINE_TABLE_WORDS = ENGINE_TABLE_BYTES / 2;
// Word 1: the format, 4. Words 2 to 5: 25, 27, 29, 31, each one less than the word at which a
// scale identifier begins.
inline constexpr size_t ENG_FORMAT = 1;
inline constexpr uint16_t ENG_FORMAT_VALUE = 4;
inline constexpr size_t ENG_FIRST_SCALE_OFFSET = 2;
// 1, 2, 3, 4, 5, 6, 8, 10 or 12.
inline constexpr size_t ENG_CYLINDERS = 6;
// Bit i set: the (i+1)-th ignited cylinder is on bank 2; 0 for one bank.
inline constexpr size_t ENG_TWO_BANKS = 7;
// Top-dead-centre angles of the 1st to 12th ignited cylinder, relative to the first; 0 beyond
// the cylinder count.
inline constexpr size_t ENG_FIRST_ANGLE = 8;
inline constexpr size_t ENG_ANGLES = 12;
// Ignition type, one bit: 0x1 distributed, 0x2 twin spark, 0x4 static.
inline constexpr size_t ENG_IGNITION = 20;
inline constexpr uint16_t IGNITION_DISTRIBUTED = 0x1;
inline constexpr uint16_t IGNITION_TWIN_SPARK = 0x2;
inline constexpr uint16_t IGNITION_STATIC = 0x4;
// Injection: one bit among bits 0 to 8, 3 x rails + type (type 0 semi sequential, 1 sequential,
// 2 direct; rails 0 one rail, 1 rail 1 switches to rail 2, 2 rail 1 switches to rails 1+2);
// bits 14 and 15 the peak-and-hold command modes.
inline constexpr size_t ENG_INJECTION = 21;
inline constexpr uint16_t INJECTION_DIRECT = 0x124;
inline constexpr uint16_t INJECTION_TWO_RAILS_SEQUENTIAL = 0x1B0;
inline constexpr uint16_t INJECTION_ONE_RAIL_SEQUENTIAL = 0x006;
inline constexpr uint16_t INJECTION_TWO_RAILS = 0x1F8;
inline constexpr uint16_t ENG_PEAK_HOLD_INJECTORS = 0xC000;
// Microseconds.
inline constexpr size_t ENG_IGNITION_DELAY = 22;
inline constexpr size_t ENG_PEAK_DURATION = 23;
inline constexpr size_t ENG_PEAK_LEVEL = 24;
inline constexpr size_t ENG_HOLD_LEVEL = 25;
// The scale inputs of the rail piloting maps: vertical, then horizontal, of rail 2, then rail 1.
inline constexpr size_t ENG_RAIL2_VERTICAL = 26;
inline constexpr size_t ENG_RAIL2_HORIZONTAL = 28;
inline constexpr size_t ENG_RAIL1_VERTICAL = 30;
inline constexpr size_t ENG_RAIL1_HORIZONTAL = 32;
// A scale pair naming no input: the engine module writes it so; a low word 0 reads as none.
inline constexpr uint16_t SCALE_NONE_LOW = 0x0000;
inline constexpr uint16_t SCALE_NONE_HIGH = 0xFFFF;

// The flywheel and phase table.
inline constexpr const char* FLYWHEEL_NAME = "TAB_CNFVLM";
inline constexpr size_t FLYWHEEL_BYTES = 34;
inline constexpr size_t FLYWHEEL_WORDS = FLYWHEEL_BYTES / 2;
// Bits 0 to 5 the actual teeth A (8..58), bits 6 and 7 the reference mark's occurrences minus
// one, bits 8 to 15 the nominal teeth N of the full wheel.
inline constexpr size_t FLY_TEETH = 1;
// (A - 1) x 256 + (A - 2).
inline constexpr size_t FLY_TOOTH_BOUNDS = 2;
// Minimum engine speed of the synchronisation-lost test.
inline constexpr size_t FLY_SYNC_LOST_RPM = 3;
// 0xFFFF, as the editor writes it.
inline constexpr size_t FLY_FIXED = 4;
// Words 5 to 10: the constants computed from the wheel (7-8 and 9-10 are 32-bit values).
inline constexpr size_t FLY_FIRST_CONSTANT = 5;
inline constexpr size_t FLY_PITCH = 6;
// Bits 0 to 7 the main phase type (0 no phase, 1..5); bits 8 + 2k and 9 + 2k the camshaft of
// phase slot k (0 main, 1..3 auxiliary).
inline constexpr size_t FLY_PHASES = 11;
// The main phase's mark word.
inline constexpr size_t FLY_MARK_WORD = 12;
// Words 13 to 16, main then auxiliary phases 1 to 3: bits 0 to 7 the camshaft's marks (0 for an
// unused auxiliary phase), bits 8 to 15 the crankshaft tooth where the measurement starts.
inline constexpr size_t FLY_FIRST_PHASE_INPUT = 13;
inline constexpr size_t FLY_PHASE_INPUTS = 4;

// A view of an engine table as read; every word outside the table reads 0.
class EngineTable
{
public:
    explicit EngineTable(std::span<const uint16_t> words) : words_(words) {}

    // 34 words, word 0 68.
    bool IsLayout() const;
    uint16_t Word(size_t word) const { return word < words_.size() ? words_[word] : 0; }

    uint16_t Cylinders() const { return Word(ENG_CYLINDERS); }
    uint16_t Banks() const { return Word(ENG_TWO_BANKS); }
    // The angle of the i-th ignited cylinder (0..11).
    uint16_t Angle(size_t i) const { return i < ENG_ANGLES ? Word(ENG_FIRST_ANGLE + i) : 0; }
    uint16_t Ignition() const { return Word(ENG_IGNITION); }
    uint16_t Injection() const { return Word(ENG_INJECTION); }
    // The identifier of the scale pair whose low word is at word.
    uint32_t ScaleInput(size_t word) const
    {
        return Word(word) | static_cast<uint32_t>(Word(word + 1)) << 16;
    }
    // Whether that pair names no input (its low word is 0).
    bool NoScaleInput(size_t word) const { return Word(word) == 0; }

private:
    std::span<const uint16_t> words_;
};

// A view of a flywheel table as read; every word outside the table reads 0.
class FlywheelTable
{
public:
    explicit FlywheelTable(std::span<const uint16_t> words) : words_(words) {}

    // 17 words, word 0 34.
    bool IsLayout() const;
    uint16_t Word(size_t word) const { return word < words_.size() ? words_[word] : 0; }

    int ActualTeeth() const { return Word(FLY_TEETH) & 0x3F; }
    int Occurrences() const { return ((Word(FLY_TEETH) >> 6) & 0x3) + 1; }
    int NominalTeeth() const { return Word(FLY_TEETH) >> 8; }
    // (A - N) / o, toward zero: -2, -1 missing teeth, 0 regular, +1 an extra tooth.
    int MarkKind() const { return (ActualTeeth() - NominalTeeth()) / Occurrences(); }
    int MainPhaseType() const { return Word(FLY_PHASES) & 0xFF; }
    // The camshaft (0..3) of phase slot 0..3.
    int Camshaft(size_t slot) const { return (Word(FLY_PHASES) >> (8 + 2 * slot)) & 0x3; }
    // Marks and crankshaft tooth of phase slot 0..3.
    int Marks(size_t slot) const
    {
        return slot < FLY_PHASE_INPUTS ? Word(FLY_FIRST_PHASE_INPUT + slot) & 0xFF : 0;
    }
    int CrankTooth(size_t slot) const
    {
        return slot < FLY_PHASE_INPUTS ? Word(FLY_FIRST_PHASE_INPUT + slot) >> 8 : 0;
    }

private:
    std::span<const uint16_t> words_;
};

// Flywheel word 1 of a wheel: actual teeth, occurrences of the reference mark, nominal teeth.
constexpr uint16_t FlywheelWord(int actual, int occurrences, int nominal)
{
    return static_cast<uint16_t>((nominal << 8) | ((occurrences - 1) << 6) | actual);
}
