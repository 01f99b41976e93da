#pragma once

// The Calibset builders of the modules measured (ModuleTable.h), one file each.

#include "ModuleTable.h"

namespace bench
{

// The flags word of a table whose class the modules accept (its top bit), as the builders set it.
inline constexpr int32_t kClassFlags = static_cast<int32_t>(0x80000000);

// `outputs` auxiliary outputs, a realistic mix of PWM and ON/OFF commands with their maps and
// values, the flywheel table and every user list; the check finds no fault.
std::string BuildVyrCmd(host::Calibset& set, int outputs);
// Every output faulty, each in a report slot of its own.
std::string BuildVyrCmdReported(host::Calibset& set, int outputs);

// `measurements` measurement inputs, each on an analog pin of its own, every fourth with a
// conversion map, and every user list; the check finds no fault.
std::string BuildVyrSen(host::Calibset& set, int measurements);

// The engine speed, dwell angle and dwell time of the coil dwell computation; nothing to scale.
std::string BuildVyrDisp(host::Calibset& set, int size);

// `packs` turbo packs, each with its five maps and ten bound scale inputs; the check finds no
// fault.
std::string BuildVyrTur(host::Calibset& set, int packs);

// The most pilot modules of a configuration: the reinitialisation tells 32 apart, one bit each.
inline constexpr int kMaxPilModules = 32;
// `modules` pilot modules, every calculation type in turn with its scale inputs, the limits, the
// calculation order and a measurement-input table; the check finds no fault.
std::string BuildVyrPil(host::Calibset& set, int modules);

// The maximum number of frames the configuration declares for the ECU, and the most measured.
inline constexpr int kMaxXcanFrames = 32;
// `frames` auxiliary CAN frames, emission and reception in turn, each with four variables on its
// eight bytes, and a reception pair for every reception slot; the check finds no fault.
std::string BuildVyrXcan(host::Calibset& set, int frames);

// An engine of `cylinders` cylinders on a 60-2 wheel with its tooth tables, and what the ECU
// accepts; the check finds no fault. The tables have one size whatever the engine.
std::string BuildVyrEmg(host::Calibset& set, int cylinders);

} // namespace bench
