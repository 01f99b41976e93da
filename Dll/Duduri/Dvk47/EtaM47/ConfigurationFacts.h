#pragma once

#include "Framework/Tables/MeasurementInputTable.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

class CEtaInstance;

namespace etam47
{

// Tests of the machine configuration on the instance's copies of the command and
// measurement-input configuration tables.

// Some output of the command table has one of the codes.
bool HasCommandCode(const CEtaInstance& inst, std::initializer_list<uint16_t> codes);

// The first measurement input whose variable has that name.
std::optional<MeasurementInput> FindMeasurement(CEtaInstance& inst, const std::string& name);
// Some measurement input whose variable has one of the names is connected.
bool MeasurementConnected(CEtaInstance& inst, std::initializer_list<const char*> names);

// The turbo bits: pressure commands 0x001 bank 1, 0x002 bank 2, 0x004 sequential; the same banks'
// speed measurements 0x010, 0x020, 0x040 and servo loops 0x100, 0x200, 0x400.
uint32_t TurboConfiguration(CEtaInstance& inst);

// The gear position input is configured: its first record's class is not the unset one.
bool GearInputConfigured(CEtaInstance& inst);

} // namespace etam47
