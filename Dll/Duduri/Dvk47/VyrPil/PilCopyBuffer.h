#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A copied pilot module, for a paste into any Calibset open in the host: the texts of its variable
// and map, its map and record as read, and its scale inputs by name (identifiers differ from one
// Calibset to another).
struct CPilCopyBuffer
{
    int32_t valid = 0;
    std::vector<uint16_t> recordWords;
    std::vector<uint16_t> mapWords;
    std::string verticalName;
    std::string horizontalName;
    std::vector<std::string> variableHeadings;
    std::vector<std::string> variableComments;
    std::vector<std::string> mapHeadings;
    std::vector<std::string> mapComments;

    // Takes every member of the source; from then on the buffer holds a copy.
    void Assign(const CPilCopyBuffer& source)
    {
        if (this != &source)
            *this = source;
        valid = 1;
    }
};
