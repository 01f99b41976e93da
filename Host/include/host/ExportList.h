#pragma once

// What the host knows of a module library's exports before calling one: the export list the
// build puts beside the library (<library>.exports, the folder's exports.txt). One name a line,
// "#" starts a comment; the first name is the handshake export, the names after it are action
// exports until a line "[display]" (value, flag) or "[display with instance]" (index, item,
// value, flag) says otherwise, and "[action]" goes back to action exports.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace host
{

enum class ExportShape
{
    Handshake,
    Action,
    Display,
    InstanceDisplay,
};

// "handshake", "action", "display", "display with instance".
std::string ShapeName(ExportShape shape);

class ExportList
{
public:
    // Throws std::runtime_error for a list that cannot be read or holds an unknown section.
    static ExportList Read(const std::filesystem::path& file);

    // Nothing for a name the list does not hold.
    std::optional<ExportShape> ShapeOf(const std::string& name) const;
    // Every name with its shape, the handshake included.
    const std::map<std::string, ExportShape>& Shapes() const { return shapes_; }

private:
    std::map<std::string, ExportShape> shapes_;
};

} // namespace host
