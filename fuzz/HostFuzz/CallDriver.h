#pragma once

// Calls a module's exports as a hostile host would: a bounded script of exports with arguments
// in and out of range, and exports called while the module's message box or dialog is open.
// Every outermost call must return within a bound.

#include "ModuleTable.h"
#include "Streams.h"

#include "host/Host.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hostfuzz
{

class CallDriver
{
public:
    CallDriver(host::Host& session, host::Module& module, const FuzzModule& entry);

    // The script's calls, at most kMaxCalls of them (the nested ones included).
    void Run(Stream& script);
    // An export called while a message box or dialog of the module is open, if the budget allows.
    void Reenter(Stream& user);
    // Ends what the script left open: every action cancelled and every configuration closed,
    // so the next input finds the module as loaded.
    void Reset();

    static constexpr int kMaxCalls = 48;
    static constexpr int kMaxDepth = 4;
    static constexpr std::chrono::seconds kCallBound{5};

private:
    void Step(Stream& script);
    uint32_t Document(Stream& stream);
    std::string Name(Stream& stream);
    const std::string& Pick(const std::vector<std::string>& names, Stream& stream) const;
    template <class Call>
    void Bounded(const std::string& what, Call call);
    void CallAction(const std::string& exportName, uint32_t document, const std::string& name);
    void CallDisplay(Stream& stream, uint32_t document);
    void Open(uint32_t document, const std::string& name);
    void Cancel(uint32_t document);

    host::Host& host_;
    host::Module& module_;
    const FuzzModule& entry_;
    std::vector<std::string> names_; // the Calibset's objects
    std::vector<std::string> actions_, begins_, changes_, displays_, instanceDisplays_;
    std::string open_, close_, save_;
    std::map<uint32_t, std::set<std::string>> opened_; // by document, the names given to opens
    uint32_t document_ = kNoDocument;                  // the document of the outermost call
    int calls_ = 0;
    int depth_ = 0;

    static constexpr uint32_t kNoDocument = 0xFFFFFFFF;
};

} // namespace hostfuzz
