#include "plat/Resources.h"

namespace plat
{

const std::wstring* ResourceBundle::FindString(uint32_t id) const
{
    for (const auto& [key, text] : strings)
        if (key == id)
            return &text;
    return nullptr;
}

const DialogTemplate* ResourceBundle::FindDialog(uint32_t id) const
{
    for (const DialogTemplate& dialog : dialogs)
        if (dialog.id == id)
            return &dialog;
    return nullptr;
}

const BinaryResource* ResourceBundle::FindBinary(const std::string& type, uint32_t id) const
{
    for (const BinaryResource& binary : binaries)
        if (binary.id == id && binary.type == type)
            return &binary;
    return nullptr;
}

} // namespace plat
