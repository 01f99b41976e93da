#pragma once

#include <string>

// The caption of the library's message boxes: the library's file name without its extension, as
// an application constructed without a name of its own shows. Empty outside every module scope.
std::wstring MessageBoxCaption();
