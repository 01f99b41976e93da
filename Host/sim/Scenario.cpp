#include "Scenario.h"

#include "Survey.h"

#include "host/CalibsetFile.h"
#include "host/Host.h"
#include "host/JsonFile.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <type_traits>

namespace sim
{

namespace
{

using nlohmann::json;

class ScenarioError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The file's UTF-8 as the wide text a person would type.
std::wstring Wide(const std::string& utf8)
{
    std::wstring text;
    for (size_t i = 0; i < utf8.size();)
    {
        auto byte = static_cast<unsigned char>(utf8[i]);
        const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        uint32_t c = length == 1 ? byte : byte & (0x7F >> length);
        for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        text.push_back(static_cast<wchar_t>(c));
        i += length;
    }
    return text;
}

class Player
{
public:
    Player(host::Host& session, std::ostream& out) : session_(session), out_(out) {}

    void LoadModules(const json& modules);
    // The scenario's own steps; a fault found in a step played while a dialog or message box was
    // open ends that step's script there and is raised once the module's export has returned.
    void Play(const json& steps, const std::string& where);

private:
    void Steps(const json& steps, const std::string& where);
    void Guarded(const std::function<void()>& script);
    void Located(const json& step, const std::string& where);
    void Step(const json& step, const std::string& where);
    void DialogActs(plat::DialogDriver& driver, const json& acts, const std::string& where);
    void DialogAct(plat::DialogDriver& driver, const json& act, const std::string& where);
    host::Module& ModuleOf(const json& step, const std::string& where);
    static int32_t Code(const json& step, const char* field, const std::string& where);

    host::Host& session_;
    std::ostream& out_;
    std::exception_ptr fault_;
};

// A whole number that fits T; nlohmann would wrap or truncate one that does not.
template <class T>
T Whole(const json& value, const std::string& where, const char* field)
{
    using Limits = std::numeric_limits<T>;
    const bool fits = value.is_number_unsigned()  ? value.get<uint64_t>() <= uint64_t{Limits::max()}
                      : value.is_number_integer() ? value.get<int64_t>() >= int64_t{Limits::min()} &&
                                                        value.get<int64_t>() <= int64_t{Limits::max()}
                                                  : false;
    if (!fits)
        throw ScenarioError(where + ": field '" + field + "': expected a whole number in [" +
                            std::to_string(Limits::min()) + ", " + std::to_string(Limits::max()) + "], got " +
                            value.dump());
    return value.get<T>();
}

template <class T>
T Get(const json& node, const char* field, const std::string& where)
{
    if (!node.contains(field))
        throw ScenarioError(where + ": field '" + field + "' missing");
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        return Whole<T>(node.at(field), where, field);
    try
    {
        return node.at(field).get<T>();
    }
    catch (const json::exception&)
    {
        throw ScenarioError(where + ": field '" + field + "' has the wrong type");
    }
}

template <class T>
T Get(const json& node, const char* field, const std::string& where, T fallback)
{
    return node.contains(field) ? Get<T>(node, field, where) : fallback;
}

// One of the words of choices; fallback when the field is absent.
template <class T>
T Choice(const json& node, const char* field, const std::string& where,
         const std::map<std::string, T>& choices, T fallback)
{
    if (!node.contains(field))
        return fallback;
    const std::string word = Get<std::string>(node, field, where);
    auto it = choices.find(word);
    if (it != choices.end())
        return it->second;
    std::string known;
    for (const auto& [name, value] : choices)
        known += (known.empty() ? "" : ", ") + name;
    throw ScenarioError(where + ": field '" + field + "': \"" + word + "\" is not one of " + known);
}

void Player::LoadModules(const json& modules)
{
    if (!modules.is_array())
        throw ScenarioError("modules: expected an array");
    for (size_t i = 0; i < modules.size(); ++i)
    {
        const json& entry = modules[i];
        std::string where = "modules[" + std::to_string(i) + "]";
        std::string name =
            entry.is_string() ? entry.get<std::string>() : Get<std::string>(entry, "name", where);
        host::ModuleInfo info = host::FindModuleInfo(name);
        if (entry.is_object())
        {
            info.handshake = Get<std::string>(entry, "handshake", where, info.handshake);
            info.suffix = Get<std::string>(entry, "suffix", where, info.suffix);
        }
        host::Module& module = session_.Load(info, session_.Bin() / (name + ".so"));
        if (!entry.is_object())
            continue;
        module.echo = Choice<host::Echo>(entry, "echo", where,
                                         {{"inside", host::Echo::InsideWrite},
                                          {"after", host::Echo::AfterExport},
                                          {"never", host::Echo::Never}},
                                         host::Echo::AfterExport);
        module.cancelAfterEndAction = Get<bool>(entry, "cancelAfterEndAction", where, true);
        module.transmitAnswer = Choice<host::TransmitAnswer>(
            entry, "transmit", where,
            {{"auto", host::TransmitAnswer::Auto}, {"manual", host::TransmitAnswer::Manual}},
            host::TransmitAnswer::Auto);
        for (const auto& [object, exportName] :
             Get<std::map<std::string, std::string>>(entry, "watch", where, {}))
            module.Watch(object, exportName);
        for (const std::string& begin : Get<std::vector<std::string>>(entry, "begins", where, {}))
            module.DeclareBegin(begin);
    }
}

host::Module& Player::ModuleOf(const json& step, const std::string& where)
{
    if (step.contains("module"))
    {
        host::Module* module = session_.Find(Get<std::string>(step, "module", where));
        if (!module)
            throw ScenarioError(where + ": module " + step.at("module").dump() + " is not loaded");
        return *module;
    }
    if (session_.Modules().size() != 1)
        throw ScenarioError(where + ": field 'module' missing");
    return *session_.Modules().front();
}

int32_t Player::Code(const json& step, const char* field, const std::string& where)
{
    int32_t code = 0;
    if (!host::ParseRequestCode(Get<std::string>(step, field, where), code))
        throw ScenarioError(where + ": unknown request " + step.at(field).dump());
    return code;
}

void Player::Play(const json& steps, const std::string& where)
{
    if (!steps.is_array())
        throw ScenarioError(where + ": expected an array of steps");
    for (size_t i = 0; i < steps.size(); ++i)
    {
        Located(steps[i], where + "[" + std::to_string(i) + "]");
        if (fault_)
            std::rethrow_exception(fault_);
    }
}

void Player::Steps(const json& steps, const std::string& where)
{
    if (!steps.is_array())
        throw ScenarioError(where + ": expected an array of steps");
    for (size_t i = 0; i < steps.size() && !fault_; ++i)
        Located(steps[i], where + "[" + std::to_string(i) + "]");
}

// A script run while a module's export is on the stack: nothing may unwind through the module.
void Player::Guarded(const std::function<void()>& script)
{
    if (fault_)
        return;
    try
    {
        script();
    }
    catch (const std::exception&)
    {
        fault_ = std::current_exception();
    }
}

// A step naming an export the module's list lacks or holds with another shape is refused there.
void Player::Located(const json& step, const std::string& where)
{
    try
    {
        Step(step, where);
    }
    catch (const host::ExportError& error)
    {
        throw ScenarioError(where + ": " + error.what());
    }
}

void Player::Step(const json& step, const std::string& where)
{
    auto index = [&] { return Get<int32_t>(step, "index", where, 8); };
    auto name = [&] { return Get<std::string>(step, "name", where, ""); };
    if (step.contains("handshake"))
        ModuleOf(step, where)
            .Handshake(step.contains("index") ? std::optional<int32_t>(index()) : std::nullopt);
    else if (step.contains("call"))
        ModuleOf(step, where)
            .Call(Get<std::string>(step, "call", where), static_cast<uint32_t>(index()), name());
    else if (step.contains("display") && step.contains("item"))
        ModuleOf(step, where)
            .Display(Get<std::string>(step, "display", where), static_cast<uint32_t>(index()),
                     Get<uint32_t>(step, "item", where), Get<int32_t>(step, "value", where, 0),
                     Get<int32_t>(step, "flag", where, 0));
    else if (step.contains("display"))
        ModuleOf(step, where)
            .Display(Get<std::string>(step, "display", where), Get<int32_t>(step, "value", where, 0),
                     Get<int32_t>(step, "flag", where, 0));
    else if (step.contains("open") || step.contains("save") || step.contains("close"))
    {
        host::Module& module = ModuleOf(step, where);
        auto named = session_.calibset.openNames.find(module.Name());
        std::string object =
            step.contains("name") || named == session_.calibset.openNames.end() ? name() : named->second;
        auto document = static_cast<uint32_t>(index());
        if (step.contains("open"))
            module.Open(document, object);
        else if (step.contains("close"))
            module.Close(document, object);
        else
        {
            bool accepted = module.Save(document, object);
            out_ << "save " << (accepted ? "accepted" : "refused") << "\n";
        }
    }
    else if (step.contains("answer"))
    {
        json meanwhile = step.value("meanwhile", json::array());
        session_.user.QueueAnswer(Get<int>(step, "answer", where), [this, meanwhile, where]
                                  { Guarded([&] { Steps(meanwhile, where + ".meanwhile"); }); });
    }
    else if (step.contains("dialog"))
    {
        json acts = step.at("dialog");
        session_.user.QueueDialog([this, acts, where](plat::DialogDriver& driver)
                                  { Guarded([&] { DialogActs(driver, acts, where + ".dialog"); }); });
    }
    else if (step.contains("menu"))
        session_.user.QueueMenuPick(Get<uint32_t>(step, "menu", where));
    else if (step.contains("link"))
        session_.user.QueueLinkAnswer(Get<bool>(step, "link", where));
    else if (step.contains("advance"))
        session_.AdvanceTime(index(), Get<uint32_t>(step, "advance", where));
    else if (step.contains("tick"))
        session_.Tick(index(), Get<uint32_t>(step, "tick", where));
    else if (step.contains("connection"))
        session_.SetConnection(index(), Get<int32_t>(step, "connection", where));
    else if (step.contains("change"))
    {
        std::string object = Get<std::string>(step, "change", where);
        host::Calibset parsed = host::ParseCalibset(
            json{{"objects",
                  json::array({json{{"name", object}, {"value", Get<json>(step, "value", where)}}})}}
                .dump(),
            where);
        session_.ChangeObject(index(), object, parsed.objects.at(0).value);
    }
    else if (step.contains("fail"))
        session_.faults.Fail(Code(step, "fail", where), Get<int32_t>(step, "result", where),
                             {step.contains("name") ? std::optional<std::string>(name()) : std::nullopt,
                              Get<bool>(step, "once", where, false)});
    else if (step.contains("malform"))
    {
        static const std::map<std::string, host::Malformation> forms = {
            {"nullData", host::Malformation::NullData},
            {"noTerminator", host::Malformation::NoTerminator},
            {"wrongSizeWord", host::Malformation::WrongSizeWord},
            {"extraBytes", host::Malformation::ExtraBytes},
            {"notInteger", host::Malformation::NotInteger}};
        auto how = forms.find(Get<std::string>(step, "how", where));
        if (how == forms.end())
            throw ScenarioError(where + ": unknown malformation " + step.at("how").dump());
        session_.faults.Malform(Code(step, "malform", where), how->second,
                                {step.contains("name") ? std::optional<std::string>(name()) : std::nullopt,
                                 Get<bool>(step, "once", where, false)});
    }
    else if (step.contains("reports"))
        PrintReports(out_, "");
    else
        throw ScenarioError(where + ": unknown step " + step.dump());
}

void Player::DialogActs(plat::DialogDriver& driver, const json& acts, const std::string& where)
{
    if (!acts.is_array())
        throw ScenarioError(where + ": expected an array of acts");
    for (size_t i = 0; i < acts.size() && !fault_; ++i)
        DialogAct(driver, acts[i], where + "[" + std::to_string(i) + "]");
}

// [control id, number], or [control id, "text"] for typing.
std::pair<int, json> Arguments(const json& act, const char* field, const std::string& where)
{
    const json args = Get<json>(act, field, where);
    const bool text = std::string(field) == "type";
    if (!args.is_array() || args.size() != 2 || !args[0].is_number_integer() ||
        (text ? !args[1].is_string() : !args[1].is_number_integer()))
        throw ScenarioError(where + ": field '" + field + "': expected [id, " + (text ? "text" : "number") +
                            "]");
    return {args[0].get<int>(), args[1]};
}

void Player::DialogAct(plat::DialogDriver& driver, const json& act, const std::string& where)
{
    auto id = [&](const char* field) { return Arguments(act, field, where).first; };
    auto number = [&](const char* field) { return Arguments(act, field, where).second.get<int>(); };
    bool done = true;
    if (act.contains("click"))
        done = driver.Click(Get<int>(act, "click", where));
    else if (act.contains("type"))
        done = driver.Type(id("type"), Wide(Arguments(act, "type", where).second.get<std::string>()));
    else if (act.contains("pick"))
        done = driver.PickComboEntry(id("pick"), number("pick"));
    else if (act.contains("trackbar"))
        done = driver.MoveTrackbar(id("trackbar"), number("trackbar"));
    else if (act.contains("spin"))
        done = driver.ClickSpin(id("spin"), number("spin"));
    else if (act.contains("listClick"))
        done = driver.ClickListCell(id("listClick"), number("listClick"));
    else if (act.contains("tab"))
        done = driver.SelectTab(id("tab"), number("tab"));
    else if (act.contains("help"))
        done = driver.AskHelp(Get<int>(act, "help", where));
    else if (act.contains("ok"))
        done = driver.PressOk();
    else if (act.contains("cancel"))
        done = driver.PressCancel();
    else if (act.contains("steps"))
        Steps(act.at("steps"), where + ".steps");
    else
        throw ScenarioError(where + ": unknown dialog act " + act.dump());
    if (!done)
        out_ << "user could not " << act.dump() << "\n";
}

host::Calibset ScenarioCalibset(const json& root, const std::filesystem::path& file)
{
    if (!root.contains("calibset"))
        return {};
    const json& calibset = root.at("calibset");
    if (calibset.is_string())
        return host::LoadCalibset(file.parent_path() / calibset.get<std::string>());
    return host::ParseCalibset(calibset.dump(), file.string() + ": calibset");
}

} // namespace

int RunScenario(const std::filesystem::path& file, bool trace, std::ostream& out)
{
    try
    {
        json root = host::ParseJson(host::ReadJsonFile(file), file.string());
        host::Host session;
        session.calibset = ScenarioCalibset(root, file);
        session.traceReplies = trace;
        session.trace = [&out](const std::string& line) { out << line << "\n"; };
        Player player(session, out);
        player.LoadModules(root.value("modules", json::array()));
        player.Play(root.value("steps", json::array()), file.string() + ": steps");
        return session.Finish().empty() ? 0 : 3;
    }
    catch (const std::exception& error)
    {
        out.flush();
        std::cerr << "pelmora-sim: " << error.what() << "\n";
        return 2;
    }
}

} // namespace sim
