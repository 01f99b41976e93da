#include "host/Module.h"

#include "host/Abi.h"
#include "host/Host.h"

#include <cstring>
#include <dlfcn.h>
#include <stdexcept>

namespace host
{

namespace
{
using HandshakeFn = void HOST_CALL (*)(HostBuffer*);
using ActionFn = void HOST_CALL (*)(uint32_t, const char*);
using DisplayFn = char* HOST_CALL (*)(uint32_t, uint32_t, int32_t, int32_t);
using PlainDisplayFn = char* HOST_CALL (*)(int32_t, int32_t);
} // namespace

Module::Module(Host& host, ModuleInfo info, const std::filesystem::path& file)
    : host_(host), info_(std::move(info))
{
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
    {
        const char* error = dlerror();
        throw std::runtime_error("cannot load " + file.string() + ": " + (error ? error : "unknown error"));
    }
    try
    {
        exports_ = ExportList::Read(std::filesystem::path(file).replace_extension(".exports"));
    }
    catch (const std::runtime_error& error)
    {
        dlclose(handle_);
        throw std::runtime_error("cannot load " + file.string() + ": " + error.what());
    }
}

Module::~Module()
{
    dlclose(handle_);
}

void* Module::Symbol(const std::string& exportName) const
{
    return dlsym(handle_, exportName.c_str());
}

bool Module::Has(const std::string& exportName, ExportShape shape) const
{
    return exports_.ShapeOf(exportName) == shape && Symbol(exportName) != nullptr;
}

// Calling an export through another shape than its own would pass it garbage arguments.
template <class Fn>
Fn Module::Find(const std::string& exportName, ExportShape shape) const
{
    std::optional<ExportShape> listed = exports_.ShapeOf(exportName);
    void* symbol = listed ? Symbol(exportName) : nullptr;
    if (!symbol)
        throw ExportError(Name() + " has no export " + exportName);
    if (*listed != shape)
        throw ExportError(Name() + " " + exportName + ": listed as " + ShapeName(*listed) + ", called as " +
                          ShapeName(shape));
    return reinterpret_cast<Fn>(symbol);
}

HandshakeAnswer Module::Handshake(std::optional<int32_t> indexValue)
{
    auto fn = Find<HandshakeFn>(info_.handshake, ExportShape::Handshake);
    int32_t value = indexValue.value_or(0);
    HostBuffer buffer = indexValue ? HostBuffer{-1, &value} : HostBuffer{0, nullptr};
    host_.Invoke(*this, info_.handshake, value, "",
                 [&]
                 {
                     fn(&buffer);
                     return buffer.data;
                 });

    HandshakeAnswer answer;
    answer.size = buffer.size;
    ReadHandshakeAnswer(buffer, &value, answer);
    host_.Trace("handshake " + Name() + " -> size " + std::to_string(answer.size) + " version " +
                std::to_string(answer.version) + " language " + std::to_string(answer.language));
    return answer;
}

// The answer is the module's 8-byte record, which the host frees; the host's own buffer left in
// place, or a block of another size, answers nothing.
void Module::ReadHandshakeAnswer(const HostBuffer& buffer, const void* hostsOwn, HandshakeAnswer& answer)
{
    if (!buffer.data || buffer.data == hostsOwn)
        return;
    Ownership& blocks = host_.Blocks();
    if (!blocks.IsLive(buffer.data))
    {
        host_.AddProblem("handshake answer of " + Name() + " not allocated with HostAlloc");
        return;
    }
    if (buffer.size == 8 && blocks.SizeOf(buffer.data) >= 8)
    {
        std::memcpy(&answer.version, buffer.data, 4);
        std::memcpy(&answer.language, static_cast<const char*>(buffer.data) + 4, 4);
    }
    blocks.Dispose(buffer.data, "handshake answer of " + Name());
}

void Module::Call(const std::string& exportName, uint32_t index, const std::string& objectName)
{
    auto fn = Find<ActionFn>(exportName, ExportShape::Action);
    if (IsBegin(exportName))
    {
        ForgetAction(index, objectName);
        actions_.push_back({index, {objectName, exportName.substr(3)}});
    }
    host_.Invoke(*this, exportName, static_cast<int32_t>(index), objectName,
                 [&]
                 {
                     fn(index, objectName.c_str());
                     return nullptr;
                 });
}

std::string Module::Display(const std::string& exportName, uint32_t index, uint32_t item, int32_t value,
                            int32_t flag)
{
    auto fn = Find<DisplayFn>(exportName, ExportShape::InstanceDisplay);
    char* text = nullptr;
    host_.Invoke(*this, exportName, static_cast<int32_t>(index), "",
                 [&]
                 {
                     text = fn(index, item, value, flag);
                     return text;
                 });
    return TakeText(text, exportName);
}

std::string Module::Display(const std::string& exportName, int32_t value, int32_t flag)
{
    auto fn = Find<PlainDisplayFn>(exportName, ExportShape::Display);
    char* text = nullptr;
    host_.Invoke(*this, exportName, 0, "",
                 [&]
                 {
                     text = fn(value, flag);
                     return text;
                 });
    return TakeText(text, exportName);
}

// The returned text is the host's: bounded by the block the module allocated, then freed.
std::string Module::TakeText(char* text, const std::string& exportName)
{
    std::string where = Name() + " " + exportName;
    if (!text)
    {
        host_.AddProblem(where + " returned no text");
        return {};
    }
    Ownership& blocks = host_.Blocks();
    if (!blocks.IsLive(text))
    {
        host_.AddProblem("display text of " + where + " not allocated with HostAlloc");
        return {};
    }
    size_t size = blocks.SizeOf(text);
    const void* zero = std::memchr(text, 0, size);
    if (!zero)
        host_.AddProblem("display text of " + where + " has no terminating zero");
    std::string copy(text, zero ? static_cast<const char*>(zero) - text : size);
    blocks.Dispose(text, "display text of " + where);
    host_.Trace("display " + where + " -> \"" + copy + "\"");
    return copy;
}

std::string Module::OpenExport() const
{
    return info_.suffix.empty() ? std::string() : "RUN" + info_.suffix;
}

void Module::Open(uint32_t index, const std::string& objectName)
{
    Call("RUN" + info_.suffix, index, objectName);
}

void Module::Close(uint32_t index, const std::string& objectName)
{
    Call("CLS" + info_.suffix, index, objectName);
}

bool Module::Save(uint32_t index, const std::string& objectName)
{
    Document& doc = host_.calibset.Doc(static_cast<int32_t>(index));
    doc.saveStatus.reset();
    Call("SAV" + info_.suffix, index, objectName);
    return doc.saveStatus != SAVE_REFUSED;
}

void Module::Watch(const std::string& objectName, const std::string& exportName)
{
    watchers_.emplace(objectName, exportName);
}

void Module::DeclareBegin(const std::string& exportName)
{
    begins_.insert(exportName);
}

bool Module::IsBegin(const std::string& exportName) const
{
    return exportName.size() > 3 && (exportName.rfind("DEB", 0) == 0 || begins_.count(exportName));
}

std::vector<std::string> Module::WatchersOf(const std::string& objectName) const
{
    std::vector<std::string> exports;
    auto [first, last] = watchers_.equal_range(objectName);
    for (auto it = first; it != last; ++it)
        exports.push_back(it->second);
    return exports;
}

std::optional<std::string> Module::ActionSuffix(uint32_t index, const std::string& actionName) const
{
    for (const auto& [document, action] : actions_)
        if (document == index && action.name == actionName)
            return action.suffix;
    return std::nullopt;
}

std::optional<Module::OpenAction> Module::RunningAction(uint32_t index) const
{
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it)
        if (it->first == index)
            return it->second;
    return std::nullopt;
}

void Module::ForgetAction(uint32_t index, const std::string& actionName)
{
    std::erase_if(
        actions_, [&](const auto& entry) { return entry.first == index && entry.second.name == actionName; });
}

} // namespace host
