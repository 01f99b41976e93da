#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CModuleInstance;

// Text lists of Calibset objects. Every failure is reported.

// Which of an object's two text lists a request reads.
enum class TextList
{
    A, // ACT_GET_TEXTS_A
    B, // ACT_GET_TEXTS_B
};

// The object's text list asked with selector (-1 for the whole list), split into texts; texts
// unchanged on failure.
bool GetAllTexts(CModuleInstance& inst, const std::string& name, int32_t selector,
                 std::vector<std::string>& texts, TextList list = TextList::A);

// Which request writes a text list back.
enum class TextListWrite
{
    All,        // ACT_SET_TEXTS_ALL
    A,          // ACT_SET_TEXTS_A
    B,          // ACT_SET_TEXTS_B
    ValueTexts, // ACT_SET_VALUE_TEXTS
};

// Sends the texts, each followed by its zero byte, one after the other.
bool SetAllTexts(CModuleInstance& inst, const std::string& name, const std::vector<std::string>& texts,
                 TextListWrite write = TextListWrite::All);
// Replaces every text of the object's list A by tag. An object whose texts cannot be read keeps
// them: nothing is written.
bool TagAllTexts(CModuleInstance& inst, const std::string& name, const std::string& tag);
// Clears what SetAllTexts(ValueTexts) set.
bool ClearValueTexts(CModuleInstance& inst, const std::string& name);

// The entries of the host's text-slot list (32-bit words without a size word), and the current one.
bool GetTextSlots(CModuleInstance& inst, std::vector<int32_t>& slots);
bool GetCurrentTextSlot(CModuleInstance& inst, int32_t& slot);
