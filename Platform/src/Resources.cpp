#include "plat/Resources.h"

#include <mutex>

namespace plat
{

namespace
{

// A bundle is shared by every thread that runs its library's exports.
std::mutex g_indexLock;

std::shared_ptr<const ResourceBundle::StringIndex> IndexOf(const ResourceBundle::StringTable& strings)
{
    auto index = std::make_shared<ResourceBundle::StringIndex>();
    index->tableSize = strings.size();
    for (size_t i = 0; i < strings.size(); ++i)
        index->positions.try_emplace(strings[i].first, i);
    return index;
}

// What a bundle lists of one kind, completed by its make function on the first call (under
// g_indexLock) and fixed from then on.
template <class Table>
const Table& Completed(const Table& listed, void (*make)(Table&), std::shared_ptr<const Table>& made)
{
    if (!make)
        return listed;
    if (!made)
    {
        auto table = std::make_shared<Table>(listed);
        make(*table);
        made = std::move(table);
    }
    return *made;
}

} // namespace

const std::wstring* ResourceBundle::FindString(uint32_t id) const
{
    const std::lock_guard lock(g_indexLock);
    const StringTable& table = Completed(strings, makeStrings, madeStrings);
    if (!stringIndex || stringIndex->tableSize != table.size())
        stringIndex = IndexOf(table);
    auto found = stringIndex->positions.find(id);
    if (found != stringIndex->positions.end() && table[found->second].first == id)
        return &table[found->second].second;
    // Not indexed, or the table was changed in place since: it is searched whole.
    for (const auto& [key, text] : table)
    {
        if (key == id)
        {
            stringIndex = IndexOf(table);
            return &text;
        }
    }
    return nullptr;
}

const DialogTemplate* ResourceBundle::FindDialog(uint32_t id) const
{
    const std::lock_guard lock(g_indexLock);
    for (const DialogTemplate& dialog : Completed(dialogs, makeDialogs, madeDialogs))
        if (dialog.id == id)
            return &dialog;
    return nullptr;
}

const BinaryResource* ResourceBundle::FindBinary(const std::string& type, uint32_t id) const
{
    const std::lock_guard lock(g_indexLock);
    for (const BinaryResource& binary : Completed(binaries, makeBinaries, madeBinaries))
        if (binary.id == id && binary.type == type)
            return &binary;
    return nullptr;
}

} // namespace plat
