#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CModuleInstance;

// Reading, writing and transmitting the values of Calibset objects. Every failure is reported.

bool ReadValueInt(CModuleInstance& inst, const std::string& name, int32_t& value);
// A table of 16-bit (32-bit) words whose first word is its byte size, into words, the size word
// included; words is unchanged on failure.
bool ReadValueArray16(CModuleInstance& inst, const std::string& name, std::vector<uint16_t>& words);
bool ReadValueArray32(CModuleInstance& inst, const std::string& name, std::vector<uint32_t>& words);
// The reply as it came, copied into bytes (one integer gives its 4 bytes).
bool ReadValueRaw(CModuleInstance& inst, const std::string& name, std::vector<uint8_t>& bytes);
// The engine configuration's flywheel and phase table, when the host holds one (asked quietly)
// that is usable (ACT_GET_VAR_ATTR_12 non-zero) and of its layout; otherwise words is emptied.
bool ReadUsableFlywheelTable(CModuleInstance& inst, std::vector<uint16_t>& words);
// The object's second table (ACT_READ_ALT_TABLE), as ReadValueArray16.
bool ReadAltTable(CModuleInstance& inst, const std::string& name, std::vector<uint16_t>& words);

bool WriteValueInt(CModuleInstance& inst, const std::string& name, int32_t value);
bool WriteValueText(CModuleInstance& inst, const std::string& name, const std::string& text);
// Every word of the vector, the size word included.
bool WriteValueArray16(CModuleInstance& inst, const std::string& name, const std::vector<uint16_t>& words);

// ACT_TRANSMIT with TRANSMIT_NOW.
bool TransmitVariable(CModuleInstance& inst, const std::string& name);
// ACT_TRANSMIT with the mode of the connection or disconnection handling.
bool TransmitVariable(CModuleInstance& inst, const std::string& name, int32_t mode);
// Resets the machine: TransmitVariable on "VSYS_RSTMAC".
bool SendMachineReset(CModuleInstance& inst);

// Non-zero: the last transmission of the object failed.
bool GetTransferError(CModuleInstance& inst, const std::string& name, int32_t& error);
bool GetTransferErrorText(CModuleInstance& inst, const std::string& name, std::wstring& text);

// Non-zero: the object really changed since the module last read it.
bool GetChangedFlag(CModuleInstance& inst, const std::string& name, int32_t& changed);
// The host answered a non-zero changed flag.
bool HasChanged(CModuleInstance& inst, const std::string& name);

// Minimum and maximum of the variable; a reply other than exactly 8 bytes is malformed.
bool GetValueRange(CModuleInstance& inst, const std::string& name, int32_t& minimum, int32_t& maximum);

// The host's display text of value in the format numbers a and b; withFlag sends the 12-byte form
// of the request. text is unchanged on failure.
bool FormatValue(CModuleInstance& inst, const std::string& name, uint32_t a, uint32_t b, int32_t value,
                 std::string& text, bool withFlag = false);
bool FormatValue(CModuleInstance& inst, const std::string& name, uint32_t a, uint32_t b, int32_t value,
                 std::wstring& text, bool withFlag = false);
