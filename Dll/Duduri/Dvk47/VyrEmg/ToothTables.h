#pragma once

#include <cstdint>
#include <vector>

namespace vyremg
{

using Words = std::vector<uint16_t>;

// The four tooth tables of a flywheel, each with its size word.
struct ToothTables
{
    Words interval;
    Words angle;
    Words position;
    Words reference;
};

// Computes the tooth tables of the wheel of flywheel word 1 for the engine's cylinder count
// (engine word 6) and writes the wheel's constants into the flywheel copy (words 2, 5 to 10).
// False, with the tables emptied and the flywheel untouched, for a mark kind outside -2..+1 or a
// wheel or engine the tables cannot be made for (no teeth, no cylinders).
bool GenerateFlywheelTables(Words& flywheel, const Words& engine, ToothTables& tables);

// The main phase's mark word (flywheel word 12) for m marks of phase type t on a wheel of A
// actual and nominal teeth with o reference marks.
uint16_t MarkWord(int marks, int nominal, int actual, int type, int occurrences);

} // namespace vyremg
