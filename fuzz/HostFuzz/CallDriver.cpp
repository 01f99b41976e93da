#include "CallDriver.h"

#include "Script.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace hostfuzz
{

namespace
{

constexpr std::array<uint32_t, 6> kDocuments{9, 0, 1023, 1024, 0x7FFFFFFF, 0xFFFFFFFF};

// The exports the host calls for its own reasons rather than as a change notification.
bool IsProtocolExport(const std::string& name)
{
    static const std::set<std::string> prefixes{"RUN", "CLS", "SAV", "DEB", "RST",
                                                "FEM", "ERR", "CON", "DEC", "TIM"};
    return prefixes.count(name.substr(0, 3)) != 0;
}

} // namespace

CallDriver::CallDriver(host::Host& session, host::Module& module, const FuzzModule& entry)
    : host_(session), module_(module), entry_(entry)
{
    for (const host::Object& object : host_.calibset.objects)
        names_.push_back(object.name);
    names_.push_back(entry_.object);
    for (const auto& [name, shape] : module_.Exports().Shapes())
    {
        if (shape == host::ExportShape::Display)
            displays_.push_back(name);
        if (shape == host::ExportShape::InstanceDisplay)
            instanceDisplays_.push_back(name);
        if (shape != host::ExportShape::Action)
            continue;
        actions_.push_back(name);
        if (name.rfind("DEB", 0) == 0)
            begins_.push_back(name);
        if (!IsProtocolExport(name))
            changes_.push_back(name);
    }
    const std::string& suffix = module_.Info().suffix;
    if (!suffix.empty())
    {
        for (const auto& [exportName, kind] : {std::pair{&open_, "RUN"}, {&close_, "CLS"}, {&save_, "SAV"}})
            if (module_.Has(kind + suffix, host::ExportShape::Action))
                *exportName = kind + suffix;
    }
}

void CallDriver::Run(Stream& script)
{
    while (!script.Empty() && calls_ < kMaxCalls)
        Step(script);
}

void CallDriver::Step(Stream& script)
{
    const auto op = static_cast<Op>(script.Byte() % static_cast<uint8_t>(Op::Count));
    document_ = Document(script);
    switch (op)
    {
    case Op::Open:
        return Open(document_, entry_.object);
    case Op::Action:
    {
        const std::string& exportName = Pick(actions_, script);
        return CallAction(exportName, document_, Name(script));
    }
    case Op::Display:
        return CallDisplay(script, document_);
    case Op::Save:
        if (!save_.empty())
            Bounded(save_, [&] { module_.Save(document_, entry_.object); });
        return;
    case Op::Close:
        return CallAction(close_, document_, entry_.object);
    case Op::Begin:
        return CallAction(Pick(begins_, script), document_, entry_.object);
    case Op::Cancel:
        return Cancel(document_);
    case Op::Tick:
    {
        const uint32_t ms = script.Byte() * 10u;
        return Bounded("the timer exports", [&] { host_.Tick(static_cast<int32_t>(document_), ms); });
    }
    case Op::Connection:
    {
        const int32_t state = script.Byte() % 2 ? 1 : -1;
        return Bounded("the connection exports",
                       [&] { host_.SetConnection(static_cast<int32_t>(document_), state); });
    }
    case Op::Count:
        return;
    }
}

void CallDriver::Reenter(Stream& user)
{
    if (calls_ >= kMaxCalls || depth_ >= kMaxDepth || document_ == kNoDocument)
        return;
    const auto kind = static_cast<Reentry>(user.Byte() % static_cast<uint8_t>(Reentry::Count));
    const uint32_t document = Document(user);
    switch (kind)
    {
    case Reentry::Close:
        return CallAction(close_, document, entry_.object);
    case Reentry::Open:
        return Open(document, entry_.object);
    case Reentry::Cancel:
        return Cancel(document);
    case Reentry::Begin:
        return CallAction(Pick(begins_, user), document, entry_.object);
    case Reentry::Change:
    {
        const std::string& exportName = Pick(changes_, user);
        return CallAction(exportName, document, Name(user));
    }
    case Reentry::Save:
        if (!save_.empty())
            Bounded(save_, [&] { module_.Save(document, entry_.object); });
        return;
    case Reentry::Any:
    {
        const std::string& exportName = Pick(actions_, user);
        return CallAction(exportName, document, Name(user));
    }
    case Reentry::Count:
        return;
    }
}

void CallDriver::Reset()
{
    calls_ = 0;
    for (auto& [document, names] : opened_)
    {
        for (int left = 8; left > 0 && module_.RunningAction(document); --left)
            Cancel(document);
        if (close_.empty())
            continue;
        names.insert(entry_.object);
        for (const std::string& name : names)
            CallAction(close_, document, name);
    }
    opened_.clear();
}

uint32_t CallDriver::Document(Stream& stream)
{
    const uint8_t pick = stream.Byte();
    if (pick < kOtherDocuments)
        return depth_ > 0 ? document_ : kDocument;
    return kDocuments[pick % kDocuments.size()];
}

std::string CallDriver::Name(Stream& stream)
{
    const uint8_t pick = stream.Byte();
    if (pick == 0)
        return entry_.object;
    if (pick < kNearNames)
        return names_[pick % names_.size()];
    if (pick >= kRandomName)
        return stream.Text(32);
    const std::string& near = names_[stream.Byte() % names_.size()];
    switch (pick % 4)
    {
    case 0:
        return near.substr(0, near.size() - (near.empty() ? 0 : 1));
    case 1:
        return near + "X";
    case 2:
        return near + " ";
    default:
        return std::string();
    }
}

const std::string& CallDriver::Pick(const std::vector<std::string>& names, Stream& stream) const
{
    static const std::string none;
    const uint8_t pick = stream.Byte();
    return names.empty() ? none : names[pick % names.size()];
}

// Calls one export; an outermost call that outlasts the bound is a hang.
template <class Call>
void CallDriver::Bounded(const std::string& what, Call call)
{
    ++calls_;
    const auto start = std::chrono::steady_clock::now();
    ++depth_;
    call();
    --depth_;
    if (depth_ > 0)
        return;
    const auto took = std::chrono::steady_clock::now() - start;
    if (took <= kCallBound)
        return;
    std::fprintf(stderr, "hang: %s %s took %lld ms\n", module_.Name().c_str(), what.c_str(),
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    std::abort();
}

void CallDriver::CallAction(const std::string& exportName, uint32_t document, const std::string& name)
{
    if (exportName.empty())
        return;
    std::set<std::string>& opened = opened_[document];
    if (exportName == open_ || exportName.rfind("DEB", 0) == 0)
        opened.insert(name);
    Bounded(exportName, [&] { module_.Call(exportName, document, name); });
}

void CallDriver::CallDisplay(Stream& stream, uint32_t document)
{
    const size_t count = displays_.size() + instanceDisplays_.size();
    const uint8_t pick = stream.Byte();
    if (count == 0)
        return;
    const uint8_t item = stream.Byte();
    const auto value = static_cast<int32_t>(stream.Byte() < 128 ? stream.Byte() : stream.Dword());
    const auto flag = static_cast<int32_t>(stream.Byte() % 3);
    if (pick % count < displays_.size())
    {
        const std::string& exportName = displays_[pick % count];
        return Bounded(exportName, [&] { module_.Display(exportName, value, flag); });
    }
    const std::string& exportName = instanceDisplays_[pick % count - displays_.size()];
    Bounded(exportName, [&] { module_.Display(exportName, document, item, value, flag); });
}

void CallDriver::Open(uint32_t document, const std::string& name)
{
    if (!open_.empty())
        return CallAction(open_, document, name);
    if (!begins_.empty())
        CallAction(begins_.front(), document, name);
}

// The cancel of the action running on the document, or of the first action for none.
void CallDriver::Cancel(uint32_t document)
{
    std::optional<host::Module::OpenAction> action = module_.RunningAction(document);
    const std::string cancel =
        "RST" + (action ? action->suffix : (begins_.empty() ? std::string() : begins_.front().substr(3)));
    if (!module_.Has(cancel, host::ExportShape::Action))
    {
        if (action)
            module_.ForgetAction(document, action->name);
        return;
    }
    CallAction(cancel, document, action ? action->name : entry_.object);
}

} // namespace hostfuzz
