#pragma once

#include <cstdint>
#include <string>

class CModuleInstance;

// Requests about maps and their scale inputs. Every failure is reported.

// The two input identifiers of a map: first from the high half (signed), second from the low
// half (unsigned); a half of 0xFFFF gives -1. Both unchanged on failure.
bool GetMapInputIds(CModuleInstance& inst, const std::string& map, int32_t& first, int32_t& second);
bool GetMapAxis1Var(CModuleInstance& inst, const std::string& map, int32_t& id);
bool GetMapAxis2Var(CModuleInstance& inst, const std::string& map, int32_t& id);
bool GetMapAltFlag(CModuleInstance& inst, const std::string& map, int32_t& flag);
bool GetMapAxis1VarAlt(CModuleInstance& inst, const std::string& map, int32_t& id);
bool GetMapAxis2VarAlt(CModuleInstance& inst, const std::string& map, int32_t& id);
// The variable a map scaled on one axis only reads (the alternative axis variable while the map's
// alternative flag is set); -1 for a map scaled on both axes or on none, or a failed request.
int32_t SingleScaleInput(CModuleInstance& inst, const std::string& map);
// The chosen variable's identifier, or -1 for none.
bool SetMapVerticalInput(CModuleInstance& inst, const std::string& map, int32_t id);
bool SetMapHorizontalInput(CModuleInstance& inst, const std::string& map, int32_t id);

// Lets the user edit the map in the host with the two variables as its vertical and horizontal
// scale inputs; the host's answer (non-zero: the user accepted the map), 0 on failure.
int32_t EditMap(CModuleInstance& inst, const std::string& map, int32_t firstId, int32_t secondId);
