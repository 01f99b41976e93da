#include "host/ExportList.h"

#include <fstream>
#include <stdexcept>

namespace host
{

namespace
{

std::string Trimmed(std::string line)
{
    line = line.substr(0, line.find('#'));
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

std::optional<ExportShape> Section(const std::string& line)
{
    for (ExportShape shape : {ExportShape::Action, ExportShape::Display, ExportShape::InstanceDisplay})
        if (line == "[" + ShapeName(shape) + "]")
            return shape;
    return std::nullopt;
}

} // namespace

std::string ShapeName(ExportShape shape)
{
    switch (shape)
    {
    case ExportShape::Handshake:
        return "handshake";
    case ExportShape::Action:
        return "action";
    case ExportShape::Display:
        return "display";
    case ExportShape::InstanceDisplay:
        return "display with instance";
    }
    return "unknown";
}

ExportList ExportList::Read(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("no export list " + file.string());
    ExportList list;
    ExportShape current = ExportShape::Action;
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number)
    {
        line = Trimmed(line);
        if (line.empty())
            continue;
        if (line.front() == '[')
        {
            std::optional<ExportShape> section = Section(line);
            if (!section)
                throw std::runtime_error(file.string() + ": line " + std::to_string(number) +
                                         ": unknown section " + line);
            current = *section;
            continue;
        }
        list.shapes_.emplace(line, list.shapes_.empty() ? ExportShape::Handshake : current);
    }
    return list;
}

std::optional<ExportShape> ExportList::ShapeOf(const std::string& name) const
{
    auto it = shapes_.find(name);
    if (it == shapes_.end())
        return std::nullopt;
    return it->second;
}

} // namespace host
