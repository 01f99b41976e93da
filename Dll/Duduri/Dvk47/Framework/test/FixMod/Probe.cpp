// The probe export's commands: each runs one request helper with words from the command and
// answers "<result> <values...>". Out parameters start from sentinels ("old", -7) so a test sees
// whether a failure left them alone.

#include "FixInstance.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/TextListRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

#include "plat/Text.h"

#include <functional>
#include <map>
#include <sstream>
#include <vector>

namespace
{

using Args = std::vector<std::string>;
using Command = std::function<std::string(CFixInstance&, const Args&)>;

std::string Arg(const Args& args, size_t i)
{
    return i < args.size() ? args[i] : std::string();
}

int32_t Num(const Args& args, size_t i)
{
    return static_cast<int32_t>(std::stoll(Arg(args, i), nullptr, 0));
}

std::string Out(bool ok)
{
    return ok ? "1" : "0";
}

template <class... T>
std::string Out(bool ok, const T&... values)
{
    std::ostringstream text;
    text << Out(ok);
    ((text << ' ' << values), ...);
    return text.str();
}

template <class W>
std::string Words(bool ok, const std::vector<W>& words)
{
    std::ostringstream text;
    text << Out(ok);
    for (W word : words)
        text << ' ' << word;
    return text.str();
}

std::string Joined(bool ok, const std::vector<std::string>& texts)
{
    std::string text = Out(ok) + " " + std::to_string(texts.size());
    for (const std::string& t : texts)
        text += " [" + t + "]";
    return text;
}

// Ask an integer through a helper of the AskHostInt shape.
template <class F>
Command IntCommand(F helper)
{
    return [helper](CFixInstance& inst, const Args& a)
    {
        int32_t value = -7;
        const bool ok = helper(inst, Arg(a, 1), value);
        return Out(ok, value);
    };
}

template <class F>
Command TellCommand(F helper)
{
    return [helper](CFixInstance& inst, const Args& a) { return Out(helper(inst, Arg(a, 1), Num(a, 2))); };
}

const std::map<std::string, Command>& Commands()
{
    static const std::map<std::string, Command> commands = {
        {"ReadValueInt", IntCommand(ReadValueInt)},
        {"ReadUserValue", IntCommand(ReadUserValue)},
        {"GetVariableId", IntCommand(GetVariableId)},
        {"GetChangedFlag", IntCommand(GetChangedFlag)},
        {"GetActiveFlag", IntCommand(GetActiveFlag)},
        {"WriteValueInt", TellCommand(WriteValueInt)},
        {"SetActiveFlag", TellCommand(SetActiveFlag)},
        {"TransmitVariable",
         [](CFixInstance& i, const Args& a) { return Out(TransmitVariable(i, Arg(a, 1))); }},
        {"SendMachineReset", [](CFixInstance& i, const Args&) { return Out(SendMachineReset(i)); }},
        {"RefuseSave", [](CFixInstance& i, const Args&) { return Out(RefuseSave(i)); }},
        {"HasVariable", [](CFixInstance& i, const Args& a) { return Out(HasVariable(i, Arg(a, 1))); }},
        {"QuerySupItem",
         [](CFixInstance& i, const Args& a) { return std::to_string(QuerySupItem(i, Arg(a, 1))); }},
        {"NotifyItemRefresh",
         [](CFixInstance& i, const Args& a) { return Out(NotifyItemRefresh(i, Arg(a, 1))); }},
        {"WriteValueText",
         [](CFixInstance& i, const Args& a) { return Out(WriteValueText(i, Arg(a, 1), Arg(a, 2))); }},
        {"WriteValueArray16",
         [](CFixInstance& i, const Args& a)
         {
             std::vector<uint16_t> words;
             for (size_t k = 2; k < a.size(); ++k)
                 words.push_back(static_cast<uint16_t>(Num(a, k)));
             return Out(WriteValueArray16(i, Arg(a, 1), words));
         }},
        {"ReadValueArray16",
         [](CFixInstance& i, const Args& a)
         {
             std::vector<uint16_t> words = {7};
             const bool ok = ReadValueArray16(i, Arg(a, 1), words);
             return Words(ok, words);
         }},
        {"ReadValueArray32",
         [](CFixInstance& i, const Args& a)
         {
             std::vector<uint32_t> words = {7};
             const bool ok = ReadValueArray32(i, Arg(a, 1), words);
             return Words(ok, words);
         }},
        {"ReadValueRaw",
         [](CFixInstance& i, const Args& a)
         {
             std::vector<uint8_t> bytes;
             const bool ok = ReadValueRaw(i, Arg(a, 1), bytes);
             return Out(ok, bytes.size());
         }},
        {"GetVariableText",
         [](CFixInstance& i, const Args& a)
         {
             std::string text = "old";
             const bool ok = GetVariableText(i, Arg(a, 1), text);
             return Out(ok, text);
         }},
        {"GetVariableTextEx",
         [](CFixInstance& i, const Args& a)
         {
             std::string text = "old";
             const bool ok = GetVariableTextEx(i, Arg(a, 1), text);
             return Out(ok, text);
         }},
        {"GetTransferErrorText",
         [](CFixInstance& i, const Args& a)
         {
             std::wstring text = L"old";
             const bool ok = GetTransferErrorText(i, Arg(a, 1), text);
             return Out(ok, plat::WideToAnsi(text));
         }},
        {"GetValueRange",
         [](CFixInstance& i, const Args& a)
         {
             int32_t minimum = -7, maximum = -7;
             const bool ok = GetValueRange(i, Arg(a, 1), minimum, maximum);
             return Out(ok, minimum, maximum);
         }},
        {"GetMapInputIds",
         [](CFixInstance& i, const Args& a)
         {
             int32_t first = -7, second = -7;
             const bool ok = GetMapInputIds(i, Arg(a, 1), first, second);
             return Out(ok, first, second);
         }},
        {"GetAccessLevel",
         [](CFixInstance& i, const Args& a)
         {
             int32_t level = Num(a, 1);
             const bool ok = GetAccessLevel(i, level);
             return Out(ok, level);
         }},
        {"FormatValue",
         [](CFixInstance& i, const Args& a)
         {
             std::string text = "old";
             const bool ok = FormatValue(i, Arg(a, 1), static_cast<uint32_t>(Num(a, 2)),
                                         static_cast<uint32_t>(Num(a, 3)), Num(a, 4), text, Num(a, 5) != 0);
             return Out(ok, text);
         }},
        {"EditMap", [](CFixInstance& i, const Args& a)
         { return std::to_string(EditMap(i, Arg(a, 1), Num(a, 2), Num(a, 3))); }},
        {"GetNameList",
         [](CFixInstance& i, const Args&)
         {
             std::vector<std::string> names = {"old"};
             const bool ok = GetNameList(i, names);
             return Joined(ok, names);
         }},
        {"GetVariableNameById",
         [](CFixInstance& i, const Args& a)
         {
             std::string name = "old";
             const bool ok = GetVariableNameById(i, Num(a, 1), name);
             return Out(ok, name);
         }},
        {"GetVariableClass", [](CFixInstance& i, const Args& a)
         { return std::to_string(GetVariableClass(i, Arg(a, 1), Num(a, 2) != 0)); }},
        {"GetAllTexts",
         [](CFixInstance& i, const Args& a)
         {
             std::vector<std::string> texts = {"old"};
             const bool ok = GetAllTexts(i, Arg(a, 1), Num(a, 2), texts);
             return Joined(ok, texts);
         }},
        {"SetAllTexts",
         [](CFixInstance& i, const Args& a) {
             return Out(SetAllTexts(i, Arg(a, 1), Args(a.begin() + std::min<size_t>(2, a.size()), a.end())));
         }},
        {"GetTextSlots",
         [](CFixInstance& i, const Args&)
         {
             std::vector<int32_t> slots = {-7};
             const bool ok = GetTextSlots(i, slots);
             return Words(ok, slots);
         }},
        {"GetMachineName", [](CFixInstance& i, const Args&) { return plat::WideToAnsi(GetMachineName(i)); }},
    };
    return commands;
}

Args Split(const std::string& command)
{
    Args words;
    std::istringstream in(command);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace

void CFixInstance::Probe(const std::string& command)
{
    const Args args = Split(command);
    const auto found = Commands().find(Arg(args, 0));
    lastProbe = found == Commands().end() ? "unknown command" : found->second(*this, args);
}
