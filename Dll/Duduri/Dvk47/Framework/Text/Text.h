#pragma once

// Texts: the tokenizer, value lists and string table loading.

#include "Framework/Text/TextLoad.h"
#include "Framework/Text/TokenCursor.h"
#include "Framework/Text/ValueList.h"
