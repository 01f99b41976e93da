#include "host/CalibsetFile.h"

#include "JsonReader.h"

#include "host/JsonFile.h"

namespace host
{

namespace
{

using nlohmann::json;

Kind ReadKind(const JsonReader& in)
{
    const json& value = in.Node().at("kind");
    if (value.is_string())
    {
        const std::string kind = value.get<std::string>();
        if (kind == "scalar")
            return Kind::Scalar;
        if (kind == "table")
            return Kind::Table;
        if (kind == "map")
            return Kind::Map;
        in.Fail("kind", "expected scalar, table or map");
    }
    return static_cast<Kind>(in.Number("kind", value, 0, 2));
}

// An integer, a text, or one of {"words16"}, {"table16"} (the size word put first),
// {"words32"}, {"table32"}, {"bytes"}.
Value ReadValue(const JsonReader& in)
{
    const json& value = in.Node().at("value");
    if (value.is_number_integer() || (value.is_string() && value.get<std::string>().rfind("0x", 0) == 0))
        return static_cast<int32_t>(in.Number("value", value, INT32_MIN, UINT32_MAX));
    if (value.is_string())
        return in.HostText("value", value.get<std::string>());
    if (!value.is_object() || value.size() != 1)
        in.Fail("value", "expected a number, a text or one of words16, table16, words32, table32, bytes");
    const std::string form = value.begin().key();
    const json& words = value.begin().value();
    if (form == "words16")
        return in.Words<uint16_t>("value", words);
    if (form == "table16")
        return Sized16(in.Words<uint16_t>("value", words));
    if (form == "words32")
        return in.Words<uint32_t>("value", words);
    if (form == "table32")
        return Sized32(in.Words<uint32_t>("value", words));
    if (form == "bytes")
        return in.Words<uint8_t>("value", words);
    in.Fail("value", "unknown form " + form);
}

void ReadElementTexts(const JsonReader& in, Object& object)
{
    const json& texts = in.Node().at("elementTexts");
    if (!texts.is_object())
        in.Fail("elementTexts", "expected an object of \"a,b\": text");
    for (const auto& [key, text] : texts.items())
    {
        unsigned a = 0, b = 0;
        char end = 0;
        if (std::sscanf(key.c_str(), "%u,%u%c", &a, &b, &end) != 2 || a > 0xFFFF || b > 0xFFFF)
            in.Fail("elementTexts", "key \"" + key + "\" is not \"a,b\" with 16-bit a and b");
        if (!text.is_string())
            in.Fail("elementTexts", "expected a text for \"" + key + "\"");
        object.elementTexts[static_cast<int32_t>(a * 0x10000 + b)] = in.HostText("elementTexts", text);
    }
}

Object ReadObject(const json& node, const std::string& position)
{
    std::string where = position;
    if (node.is_object() && node.contains("name") && node.at("name").is_string())
        where += " '" + node.at("name").get<std::string>() + "'";
    JsonReader in(node, where);
    in.OnlyFields(
        {"name",      "id",           "kind",     "value",         "flags",           "text",
         "valueText", "elementTexts", "attr10",   "attr12",        "attr25",          "attr27",
         "attr28",    "categoryMask", "syncA",    "syncB",         "changed",         "active",
         "state",     "errorMark",    "range",    "mapInputs",     "axis1",           "axis2",
         "axis1Alt",  "axis2Alt",     "altFlag",  "verticalInput", "horizontalInput", "altTable",
         "textsA",    "textsB",       "textsAll", "valueTexts",    "transferError",   "transferErrorText"});
    Object object;
    if (!in.Has("name"))
        in.Fail("name", "missing");
    object.name = in.Text("name");
    if (object.name.empty())
        in.Fail("name", "empty");
    in.Read("id", object.id);
    if (in.Has("kind"))
        object.kind = ReadKind(in);
    if (in.Has("value"))
        object.value = ReadValue(in);
    for (auto [field, target] :
         std::initializer_list<std::pair<const char*, int32_t*>>{{"flags", &object.flags},
                                                                 {"attr10", &object.attr10},
                                                                 {"attr12", &object.attr12},
                                                                 {"attr25", &object.attr25},
                                                                 {"attr27", &object.attr27},
                                                                 {"attr28", &object.attr28},
                                                                 {"categoryMask", &object.categoryMask},
                                                                 {"syncA", &object.syncA},
                                                                 {"syncB", &object.syncB},
                                                                 {"state", &object.state},
                                                                 {"mapInputs", &object.mapInputs},
                                                                 {"axis1", &object.axis1},
                                                                 {"axis2", &object.axis2},
                                                                 {"axis1Alt", &object.axis1Alt},
                                                                 {"axis2Alt", &object.axis2Alt},
                                                                 {"verticalInput", &object.verticalInput},
                                                                 {"horizontalInput", &object.horizontalInput},
                                                                 {"transferError", &object.transferError}})
        in.Read(field, *target);
    for (auto [field, target] :
         std::initializer_list<std::pair<const char*, bool*>>{{"changed", &object.changed},
                                                              {"active", &object.active},
                                                              {"errorMark", &object.errorMark},
                                                              {"altFlag", &object.altFlag}})
        in.Read(field, *target);
    in.Read("text", object.text);
    in.Read("valueText", object.valueText);
    in.Read("transferErrorText", object.transferErrorText);
    in.Read("textsA", object.textsA);
    in.Read("textsB", object.textsB);
    in.Read("textsAll", object.textsAll);
    in.Read("valueTexts", object.valueTexts);
    if (in.Has("elementTexts"))
        ReadElementTexts(in, object);
    if (in.Has("altTable"))
        object.altTable = in.Words<uint16_t>("altTable", node.at("altTable"));
    if (in.Has("range"))
    {
        const json& range = node.at("range");
        if (!range.is_array() || range.size() != 2)
            in.Fail("range", "expected [minimum, maximum]");
        object.range = {static_cast<int32_t>(in.Number("range", range[0], INT32_MIN, INT32_MAX)),
                        static_cast<int32_t>(in.Number("range", range[1], INT32_MIN, INT32_MAX))};
    }
    return object;
}

void ReadItems(const JsonReader& in, const std::string& field, std::map<std::string, RuleItem>& items)
{
    const json& node = in.Node().at(field);
    if (!node.is_object())
        in.Fail(field, "expected an object of name: value");
    for (const auto& [name, value] : node.items())
        items[name].value = static_cast<int32_t>(in.Number(field + "." + name, value, INT32_MIN, UINT32_MAX));
}

void ReadTexts(const JsonReader& in, const std::string& field, std::map<std::string, std::string>& texts)
{
    const json& node = in.Node().at(field);
    if (!node.is_object())
        in.Fail(field, "expected an object of name: text");
    for (const auto& [name, value] : node.items())
    {
        if (!value.is_string())
            in.Fail(field + "." + name, "expected a text");
        texts[name] = in.HostText(field + "." + name, value.get<std::string>());
    }
}

// "Module": "OBJECT", or for a library outside the catalogue
// "Library": {"object": "OBJECT", "handshake": "LIB100", "suffix": "SETLIB"}.
void ReadOpen(const JsonReader& in, Calibset& set)
{
    const json& open = in.Node().at("open");
    if (!open.is_object())
        in.Fail("open", "expected an object of module: object name");
    for (const auto& [module, value] : open.items())
    {
        JsonReader entry(open, in.Where() + ": open");
        if (value.is_string())
        {
            set.openNames[module] = entry.Text(module);
            continue;
        }
        JsonReader library(value, in.Where() + ": open '" + module + "'");
        library.OnlyFields({"object", "handshake", "suffix"});
        for (const char* field : {"object", "handshake", "suffix"})
            if (!library.Has(field))
                library.Fail(field, "missing");
        set.openNames[module] = library.Text("object");
        set.libraries[module] = {library.Text("handshake"), library.Text("suffix")};
    }
}

// "Module": [{"call": "EXPORT", "name": "OBJECT"}, {"display": "EXPORT", "value": 5, "flag": 0}].
void ReadShow(const JsonReader& in, Calibset& set)
{
    const json& show = in.Node().at("show");
    if (!show.is_object())
        in.Fail("show", "expected an object of module: steps");
    for (const auto& [module, steps] : show.items())
    {
        if (!steps.is_array())
            in.Fail("show." + module, "expected an array of steps");
        for (size_t i = 0; i < steps.size(); ++i)
        {
            JsonReader step(steps[i], in.Where() + ": show '" + module + "' step " + std::to_string(i));
            ShowStep out;
            if (step.Has("call"))
            {
                step.OnlyFields({"call", "name"});
                out.exportName = step.Text("call");
                step.Read("name", out.name);
            }
            else if (step.Has("display"))
            {
                step.OnlyFields({"display", "value", "flag"});
                out.kind = ShowStep::Display;
                out.exportName = step.Text("display");
                step.Read("value", out.value);
                step.Read("flag", out.flag);
            }
            else
                step.Fail("call", "expected a call or a display step");
            set.shows[module].push_back(std::move(out));
        }
    }
}

Document ReadDocument(const json& node, const std::string& where)
{
    JsonReader in(node, where);
    in.OnlyFields({"instanceLevel", "machineName", "accessLevel", "accessLevels", "connection", "timeMs"});
    Document doc;
    in.Read("instanceLevel", doc.instanceLevel);
    in.Read("machineName", doc.machineName);
    in.Read("accessLevel", doc.accessLevel);
    in.Read("connection", doc.connection);
    if (in.Has("timeMs"))
        doc.timeMs = static_cast<uint32_t>(in.Number("timeMs", node.at("timeMs"), 0, UINT32_MAX));
    if (in.Has("accessLevels"))
    {
        const json& levels = node.at("accessLevels");
        if (!levels.is_object())
            in.Fail("accessLevels", "expected an object of \"level\": answer");
        for (const auto& [level, answer] : levels.items())
            doc.accessLevels[static_cast<int32_t>(in.Number("accessLevels", level, INT32_MIN, INT32_MAX))] =
                static_cast<int32_t>(in.Number("accessLevels." + level, answer, INT32_MIN, INT32_MAX));
    }
    return doc;
}

void ReadHost(const JsonReader& in, Calibset& set)
{
    in.OnlyFields({"version", "language", "userValues", "supItems", "fncItems", "actionTargets",
                   "actionTitles", "textSlots", "currentTextSlot", "documents"});
    in.Read("version", set.version);
    in.Read("language", set.language);
    in.Read("currentTextSlot", set.currentTextSlot);
    if (in.Has("userValues"))
    {
        std::map<std::string, RuleItem> values;
        ReadItems(in, "userValues", values);
        for (const auto& [name, item] : values)
            set.userValues[name] = item.value;
    }
    if (in.Has("supItems"))
        ReadItems(in, "supItems", set.supItems);
    if (in.Has("fncItems"))
        ReadItems(in, "fncItems", set.fncItems);
    if (in.Has("actionTargets"))
        ReadTexts(in, "actionTargets", set.actionTargets);
    if (in.Has("actionTitles"))
        ReadTexts(in, "actionTitles", set.actionTitles);
    if (in.Has("textSlots"))
        for (uint32_t slot : in.Words<uint32_t>("textSlots", in.Node().at("textSlots")))
            set.textSlots.push_back(static_cast<int32_t>(slot));
    if (!in.Has("documents"))
        return;
    const json& documents = in.Node().at("documents");
    if (!documents.is_object())
        in.Fail("documents", "expected an object of \"index\": document");
    for (const auto& [index, node] : documents.items())
    {
        auto number = static_cast<int32_t>(in.Number("documents", index, 0, 1023));
        set.documents[number] = ReadDocument(node, in.Where() + ": document " + index);
    }
}

} // namespace

Calibset ParseCalibset(const std::string& text, const std::string& source)
{
    const json root = ParseJson(text, source);
    JsonReader in(root, source);
    in.OnlyFields({"host", "open", "show", "objects"});
    Calibset set;
    if (in.Has("host"))
        ReadHost(JsonReader(root.at("host"), source + ": host"), set);
    if (in.Has("open"))
        ReadOpen(in, set);
    if (in.Has("show"))
        ReadShow(in, set);
    if (!in.Has("objects"))
        return set;
    const json& objects = root.at("objects");
    if (!objects.is_array())
        in.Fail("objects", "expected an array of objects");
    for (size_t i = 0; i < objects.size(); ++i)
    {
        Object object = ReadObject(objects[i], source + ": object " + std::to_string(i));
        if (set.Find(object.name))
            throw FileError(source + ": object '" + object.name + "' appears twice");
        set.objects.push_back(std::move(object));
    }
    return set;
}

Calibset LoadCalibset(const std::filesystem::path& file)
{
    return ParseCalibset(ReadJsonFile(file), file.string());
}

} // namespace host
