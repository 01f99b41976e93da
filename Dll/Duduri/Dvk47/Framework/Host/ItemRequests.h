#pragma once

#include <cstdint>
#include <string>

class CModuleInstance;

// User values, rule items, actions and item refreshes.

// Quiet: value keeps the caller's default when the host does not answer.
bool ReadUserValue(CModuleInstance& inst, const std::string& name, int32_t& value);
// Quiet: the host's answer, 0 on any failure.
int32_t QuerySupItem(CModuleInstance& inst, const std::string& name);
int32_t QueryFncItem(CModuleInstance& inst, const std::string& name);
// 1: the item applies to the current configuration, 0: it does not.
bool EnableSupItem(CModuleInstance& inst, const std::string& name, int32_t enabled);
bool EnableFncItem(CModuleInstance& inst, const std::string& name, int32_t enabled);

// The object an action works on, and an action's title.
bool GetActionTarget(CModuleInstance& inst, const std::string& actionName, std::string& target);
bool GetActionTitle(CModuleInstance& inst, const std::string& tableName, std::string& title);
// The variable an action works on: the host's target when it names one, else the part of the
// action name after its first "_" when that names one. False, with object empty, for neither.
bool FindActionObject(CModuleInstance& inst, const std::string& actionName, std::string& object);

bool NotifyItemRefresh(CModuleInstance& inst, const std::string& name);
bool NotifyValueRefresh(CModuleInstance& inst, const std::string& name);
