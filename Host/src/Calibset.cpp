#include "host/Calibset.h"

#include <cstdint>
#include <stdexcept>

namespace host
{

std::vector<uint16_t> Sized16(const std::vector<uint16_t>& body)
{
    std::vector<uint16_t> words{static_cast<uint16_t>((body.size() + 1) * 2)};
    words.insert(words.end(), body.begin(), body.end());
    return words;
}

std::vector<uint32_t> Sized32(const std::vector<uint32_t>& body)
{
    std::vector<uint32_t> words{static_cast<uint32_t>((body.size() + 1) * 4)};
    words.insert(words.end(), body.begin(), body.end());
    return words;
}

Object Object::Of(std::string name, int32_t id, Value value)
{
    Object object;
    object.name = std::move(name);
    object.id = id;
    bool scalar = std::holds_alternative<int32_t>(value) || std::holds_alternative<std::string>(value);
    object.kind = scalar ? Kind::Scalar : Kind::Table;
    object.value = std::move(value);
    return object;
}

Object& Calibset::Add(Object object)
{
    if (Find(object.name))
        throw std::invalid_argument("object " + object.name + " is already in the Calibset");
    objects.push_back(std::move(object));
    return objects.back();
}

const Calibset::Index& Calibset::Indexed() const
{
    if (index_.size == objects.size())
        return index_;
    index_ = Index{objects.size(), {}, {}};
    // Backwards, so that of two objects with one key the first in the list stays indexed.
    for (size_t i = objects.size(); i-- > 0;)
    {
        index_.byName[objects[i].name] = i;
        index_.byId[objects[i].id] = i;
    }
    return index_;
}

template <typename Key, typename Matches>
Object* Calibset::Lookup(const std::unordered_map<Key, size_t>& positions, const Key& key, Matches matches)
{
    const auto hit = positions.find(key);
    if (hit != positions.end() && matches(objects[hit->second]))
        return &objects[hit->second];
    for (Object& object : objects)
        if (matches(object))
        {
            // Changed in place since the index was made: make it again at the next lookup.
            index_.size = SIZE_MAX;
            return &object;
        }
    return nullptr;
}

Object* Calibset::Find(const std::string& name)
{
    return Lookup(
        Indexed().byName, name, [&](const Object& object) { return object.name == name; });
}

const Object* Calibset::Find(const std::string& name) const
{
    return const_cast<Calibset*>(this)->Find(name);
}

Object* Calibset::FindById(int32_t id)
{
    return Lookup(
        Indexed().byId, id, [&](const Object& object) { return object.id == id; });
}

Object& Calibset::At(const std::string& name)
{
    if (Object* object = Find(name))
        return *object;
    throw std::out_of_range("no object " + name + " in the Calibset");
}

Document& Calibset::Doc(int32_t index)
{
    return documents[index];
}

} // namespace host
