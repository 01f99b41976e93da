#pragma once

// One loaded module library, driven as the host drives it: exports found by name, called with
// the host's arguments, returned texts copied and freed.

#include "host/ExportList.h"
#include "host/ModuleCatalog.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct HostBuffer; // Abi.h

namespace host
{

class Host;

// When the change notification of a module's own write arrives.
enum class Echo
{
    InsideWrite, // during the write request
    AfterExport, // once the export that wrote has returned
    Never,
};

// How the host answers a transmission: by calling the end-of-transmission export (or the
// transmission-error export when the object has a transfer error) once the export that sent it
// has returned, or not at all (the test answers).
enum class TransmitAnswer
{
    Auto,
    Manual,
};

struct HandshakeAnswer
{
    int32_t size = 0; // the answer's size as given, 8 when well formed
    int32_t version = 0;
    int32_t language = 0;
};

// An export asked for that the module's export list does not hold, or holds with another shape:
// the host never calls it.
class ExportError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

class Module
{
public:
    // Loads the library (its start-up runs) and the export list beside it (ExportList.h);
    // throws std::runtime_error when it cannot.
    Module(Host& host, ModuleInfo info, const std::filesystem::path& file);
    // Unloads it (its shut-down runs).
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const std::string& Name() const { return info_.name; }
    const ModuleInfo& Info() const { return info_; }
    // Whether the export list holds the export with that shape and the library exports it.
    bool Has(const std::string& exportName, ExportShape shape) const;
    const ExportList& Exports() const { return exports_; }

    // The exports are called only with the shape their list gives them; each throws ExportError
    // for an export the library or its list lacks, or one of another shape.
    // The handshake export, with the host's index value when given ({-1, value}) or {0, null}.
    HandshakeAnswer Handshake(std::optional<int32_t> indexValue = std::nullopt);
    // An action export (index, object name).
    void Call(const std::string& exportName, uint32_t index, const std::string& objectName = "");
    // Display exports with and without an instance; the text is copied and freed.
    std::string Display(const std::string& exportName, uint32_t index, uint32_t item, int32_t value,
                        int32_t flag);
    std::string Display(const std::string& exportName, int32_t value, int32_t flag);

    // The open, close and save exports of the catalogue ("RUN", "CLS", "SAV" + suffix).
    std::string OpenExport() const;
    void Open(uint32_t index, const std::string& objectName);
    void Close(uint32_t index, const std::string& objectName);
    // Whether the save goes on: false when the module refused it during the call.
    bool Save(uint32_t index, const std::string& objectName);

    // Behaviour the host shows this module.
    Echo echo = Echo::AfterExport;
    bool cancelAfterEndAction = true;
    TransmitAnswer transmitAnswer = TransmitAnswer::Auto;
    // The export the host calls with an object's name when that object changes.
    void Watch(const std::string& objectName, const std::string& exportName);
    // Exports named "DEB..." begin actions; others that do are declared here. The action's
    // cancel, end-of-transmission and error exports are "RST", "FEM", "ERR" + the rest of the
    // begin export's name.
    void DeclareBegin(const std::string& exportName);

    // For the host. An action is open from its begin export until the module's end-of-action
    // request names it.
    struct OpenAction
    {
        std::string name;
        std::string suffix; // the begin export's name without its three letters
    };
    std::vector<std::string> WatchersOf(const std::string& objectName) const;
    std::optional<std::string> ActionSuffix(uint32_t index, const std::string& actionName) const;
    // The action begun last among those still open on that document.
    std::optional<OpenAction> RunningAction(uint32_t index) const;
    void ForgetAction(uint32_t index, const std::string& actionName);

private:
    void* Symbol(const std::string& exportName) const;
    template <class Fn>
    Fn Find(const std::string& exportName, ExportShape shape) const;
    void ReadHandshakeAnswer(const HostBuffer& buffer, const void* hostsOwn, HandshakeAnswer& answer);
    std::string TakeText(char* text, const std::string& exportName);
    bool IsBegin(const std::string& exportName) const;

    Host& host_;
    ModuleInfo info_;
    void* handle_ = nullptr;
    ExportList exports_;
    std::multimap<std::string, std::string> watchers_;
    std::set<std::string> begins_;
    std::vector<std::pair<uint32_t, OpenAction>> actions_; // by document, in begin order
};

} // namespace host
