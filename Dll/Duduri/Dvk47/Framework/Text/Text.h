#pragma once

// Texts: the tokenizer, value lists, string table loading and the display texts' pieces.

#include "Framework/Text/DisplayTexts.h"
#include "Framework/Text/NumberedTag.h"
#include "Framework/Text/TextLoad.h"
#include "Framework/Text/TokenCursor.h"
#include "Framework/Text/ValueList.h"
