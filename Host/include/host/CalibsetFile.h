#pragma once

// Calibset files: JSON, the format of Host/README.md. A malformed file is refused whole with an
// error naming the file, the object and the field.

#include "host/Calibset.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace host
{

class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

Calibset LoadCalibset(const std::filesystem::path& file);
// source names the text in error messages.
Calibset ParseCalibset(const std::string& text, const std::string& source);

} // namespace host
