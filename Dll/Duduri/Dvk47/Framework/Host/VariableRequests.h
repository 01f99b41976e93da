#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CModuleInstance;

// Requests about named Calibset objects: existence, identity, attributes and texts. Reported
// unless the comment says quiet.

// Quiet existence test: the host answers the object's identifier with data.
bool HasVariable(CModuleInstance& inst, const std::string& name);
bool GetVariableId(CModuleInstance& inst, const std::string& name, int32_t& id);
// The identifier of the variable of that name, or -1 (no variable) for an empty name, a name the
// host does not know or a failed request.
int32_t VariableIdOrNone(CModuleInstance& inst, const std::string& name);
// 0 scalar, 1 table, 2 map.
bool GetVariableKind(CModuleInstance& inst, const std::string& name, int32_t& kind);
bool GetVariableFlags(CModuleInstance& inst, const std::string& name, int32_t& flags);

// The class of the object's flags: 0 for an unknown object or a flag word of no class, -1 or 1
// for the two classes; `strict` counts the mixed class 0x88000000 as -1, else as 1.
int GetVariableClass(CModuleInstance& inst, const std::string& name, bool strict);
// GetVariableClass with `strict` always set.
int GetVariableClassStrict(CModuleInstance& inst, const std::string& name);

// The name of the object with that identifier, asked directly and, failing that, found by
// walking the host's name list. Quiet; name unchanged when nothing names the identifier.
bool GetVariableNameById(CModuleInstance& inst, int32_t id, std::string& name);
// Every object name of the Calibset, in the host's order. Quiet; names emptied first.
bool GetNameList(CModuleInstance& inst, std::vector<std::string>& names);

// Descriptive text of an object (ACT_GET_VARIABLE_TEXT); the Ex form sends {-1, 0}.
bool GetVariableText(CModuleInstance& inst, const std::string& name, std::string& text);
bool GetVariableTextEx(CModuleInstance& inst, const std::string& name, std::string& text);
bool GetVariableTextEx(CModuleInstance& inst, const std::string& name, std::wstring& text);
// Text of an object's value (ACT_GET_VALUE_TEXT), with {-1, 0} or, withPayload false, nothing.
bool GetValueText(CModuleInstance& inst, const std::string& name, std::string& text, bool withPayload = true);
bool SetVariableText(CModuleInstance& inst, const std::string& name, const std::string& text);
// Text of the table element chosen by a and b.
bool GetElementText(CModuleInstance& inst, const std::string& name, uint16_t a, uint16_t b,
                    std::wstring& text);

bool GetVarAttr10(CModuleInstance& inst, const std::string& name, int32_t& value);
bool GetVarAttr12(CModuleInstance& inst, const std::string& name, int32_t& value);
bool GetVarAttr25(CModuleInstance& inst, const std::string& name, int32_t& value);
bool GetVarAttr27(CModuleInstance& inst, const std::string& name, int32_t& value);
bool GetVarAttr28(CModuleInstance& inst, const std::string& name, int32_t& value);
bool GetCategoryMask(CModuleInstance& inst, const std::string& name, int32_t& mask);
bool GetSyncFlagA(CModuleInstance& inst, const std::string& name, int32_t& flag);
bool GetSyncFlagB(CModuleInstance& inst, const std::string& name, int32_t& flag);

// The used-by-the-configuration flag, read as 0 or 1.
bool GetActiveFlag(CModuleInstance& inst, const std::string& name, int32_t& active);
bool SetActiveFlag(CModuleInstance& inst, const std::string& name, int32_t active);
bool GetStateFlag(CModuleInstance& inst, const std::string& name, int32_t& flag);
bool SetStateFlag(CModuleInstance& inst, const std::string& name, int32_t flag);

// Sets (1) or clears (0) the host's error mark of a checked object. With checkClass the mark is
// only sent for an object of class 1 (GetVariableClass, not strict); otherwise false.
bool SetErrorMark(CModuleInstance& inst, const std::string& name, int32_t mark, bool checkClass = false);
