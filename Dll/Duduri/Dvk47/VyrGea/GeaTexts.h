#pragma once

#include <cstdint>
#include <string>

// The text of a gear's name code: REVERSE, NEUTRAL, or "Gear n" for the n-th forward gear.
std::wstring GearNameText(uint16_t code);

// An error box showing a string-table text alone, without the machine name.
void ShowTextAlone(uint32_t textId);
