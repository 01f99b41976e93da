#pragma once

// The modules the host fuzzer plays against. A module joins by an entry here: its library, the
// Calibset it is opened on (a file of the repository, holding what its tests build) and the
// object its open, close, save and begin exports are given. Its exports and their shapes come
// from the export list beside the library.

#include <string>
#include <vector>

namespace hostfuzz
{

struct FuzzModule
{
    std::string library;
    std::string calibset;
    std::string object;
};

const std::vector<FuzzModule>& ModuleTable();
// The entry of that library, or null.
const FuzzModule* FindFuzzModule(const std::string& library);

} // namespace hostfuzz
