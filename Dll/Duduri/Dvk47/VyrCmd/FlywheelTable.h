#pragma once

#include "CommandLimits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyrcmd
{

// Bounds the engine-synchronous pulse count by what the flywheel's teeth can carry: the effective
// maximum becomes the smaller of the value read and the bound, and the minimum is lowered to it.
void BoundPulseCountByFlywheel(const std::vector<uint16_t>& table, CommandLimits& limits);

// Camshafts 0 bank 1 intake, 1 bank 1 exhaust, 2 bank 2 intake, 3 bank 2 exhaust.
enum Camshaft : size_t
{
    CAM_INTAKE_1 = 0,
    CAM_EXHAUST_1 = 1,
    CAM_INTAKE_2 = 2,
    CAM_EXHAUST_2 = 3,
};

// The camshafts that carry a used phase sensor; none when the table is not a flywheel table.
std::array<bool, 4> CamshaftsWithPhaseSensor(const std::vector<uint16_t>& table);

} // namespace vyrcmd
