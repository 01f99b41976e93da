#pragma once

// Reading checked values out of JSON, with errors that say where: "FILE: object 'X': field 'y':
// expected ...".

#include "host/CalibsetFile.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace host
{

class JsonReader
{
public:
    JsonReader(const nlohmann::json& node, std::string where) : node_(node), where_(std::move(where)) {}

    const nlohmann::json& Node() const { return node_; }
    const std::string& Where() const { return where_; }
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const;
    // Fails on any member not in known (a misspelt field is an error, not silently ignored).
    void OnlyFields(const std::vector<std::string>& known) const;
    bool Has(const std::string& field) const { return node_.contains(field); }

    // A number (or a "0x..." text) in [min, max].
    int64_t Number(const std::string& field, const nlohmann::json& value, int64_t min, int64_t max) const;
    int32_t Int(const std::string& field) const;
    bool Flag(const std::string& field) const;
    std::string Text(const std::string& field) const;
    std::string HostText(const std::string& field, const std::string& utf8) const;
    std::vector<std::string> Texts(const std::string& field) const;
    template <class Word>
    std::vector<Word> Words(const std::string& field, const nlohmann::json& array) const;

    void Read(const std::string& field, int32_t& out) const
    {
        if (Has(field))
            out = Int(field);
    }
    void Read(const std::string& field, bool& out) const
    {
        if (Has(field))
            out = Flag(field);
    }
    void Read(const std::string& field, std::string& out) const
    {
        if (Has(field))
            out = Text(field);
    }
    void Read(const std::string& field, std::vector<std::string>& out) const
    {
        if (Has(field))
            out = Texts(field);
    }

private:
    const nlohmann::json& node_;
    std::string where_;
};

template <class Word>
std::vector<Word> JsonReader::Words(const std::string& field, const nlohmann::json& array) const
{
    if (!array.is_array())
        Fail(field, "expected an array of numbers");
    std::vector<Word> words;
    for (const nlohmann::json& value : array)
        words.push_back(static_cast<Word>(Number(field, value, 0, static_cast<int64_t>(Word(~Word(0))))));
    return words;
}

} // namespace host
