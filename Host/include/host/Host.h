#pragma once

// The host stand-in: one session holding the Calibset, the loaded modules, the scripted user and
// the record of every request. While it lives, ACTIONDLL answers from it; one at a time.

#include "host/Abi.h"
#include "host/Calibset.h"
#include "host/Faults.h"
#include "host/Module.h"
#include "host/Ownership.h"
#include "host/Request.h"
#include "host/RequestClock.h"
#include "host/ScriptedUser.h"

#include <plat/Window.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host
{

struct Transmission
{
    int32_t index;
    std::string name;
    int32_t mode;
};

// What the user does when a module asks the host to edit a map (ACT_EDIT_MAP).
struct MapEdit
{
    enum
    {
        Accept,
        Refuse,
        Replace,
    } how = Accept;
    Value replacement; // the map's new value for Replace
};

struct EditMapRequest
{
    int32_t index;
    std::string name;
    int32_t vertical, horizontal; // the scale input identifiers asked for
};

class Host
{
public:
    // binDir: where module libraries are found (the program's own folder by default).
    explicit Host(std::filesystem::path binDir = BinDir());
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* Current();

    Calibset calibset;
    ScriptedUser user;
    RequestLog log;
    // The requests answered and, while requestClock.timing is set, the time spent answering them
    // (what a module's export that the host calls from inside a request does is part of it) and
    // checking the blocks the module allocates and frees.
    RequestClock requestClock;
    Faults faults;
    std::map<std::string, MapEdit> mapEdits; // by map name; a map not listed is accepted
    // One transcript line per event (requests, user, exports); null for none. Request lines
    // show the reply too when traceReplies is set.
    std::function<void(const std::string&)> trace;
    bool traceReplies = false;

    // Loads <binDir>/<name>.so with its catalogue entry.
    Module& Load(const std::string& name);
    Module& Load(const ModuleInfo& info, const std::filesystem::path& file);
    Module* Find(const std::string& name);
    void Unload(const std::string& name);
    const std::vector<std::unique_ptr<Module>>& Modules() const { return modules_; }
    const std::filesystem::path& Bin() const { return binDir_; }

    // Host-side events.
    void AdvanceTime(int32_t index, uint32_t ms);
    // A clock tick: the document's time advances by ms, then every module's timer export ("TIM"
    // and its suffix) is called for the document with the name of the action running there
    // (empty when none).
    void Tick(int32_t index, uint32_t ms);
    // The machine's connection state (-1: none). When the machine comes or goes, every module's
    // connection or disconnection export ("CON", "DEC" and its suffix) is called the same way.
    void SetConnection(int32_t index, int32_t state);
    // An edit made in the host: the value is set, the changed flag raised, and every module
    // watching the object told at once.
    void ChangeObject(int32_t index, const std::string& name, Value value);
    const std::vector<Transmission>& Transmissions() const { return transmissions_; }
    const std::vector<EditMapRequest>& MapEditRequests() const { return mapEditRequests_; }

    // Ownership faults and unused script steps found so far.
    const std::vector<std::string>& Problems() const { return problems_; }
    void AddProblem(std::string problem);
    // Unloads every module, reclaims every block still held and answers all problems found.
    std::vector<std::string> Finish();

    // ACTIONDLL's body.
    int32_t Handle(int32_t index, int32_t code, const char* name, HostBuffer* buffer);

    // For Module: runs call as the export named; after the outermost export, the events it left
    // for afterwards, then the idle processing of a message loop (pending paints). call answers
    // the block the export handed to the host (a display text, the handshake answer).
    void Invoke(Module& module, const std::string& exportName, int32_t index, const std::string& name,
                const std::function<const void*()>& call);
    // For Module and the answers: ownership of the blocks crossing the boundary.
    Ownership& Blocks() { return *ownership_; }
    void Trace(const std::string& line) const;

private:
    struct Frame
    {
        Module* module;
        std::string exportName;
        int32_t index;
        std::string name;
        uint64_t mark;
    };
    struct Reply
    {
        int32_t result;
        Block block;
    };

    int32_t Respond(int32_t index, int32_t code, const char* name, HostBuffer* buffer);
    Reply Answer(const Request& request);
    Reply AnswerHost(const Request& request, bool& known);
    Reply AnswerObject(const Request& request, Object& object);
    Reply Write(const Request& request, Object& object);
    Reply EditMap(const Request& request, Object& object);
    Reply Transmit(const Request& request, Object& object);
    Reply EndAction(const Request& request);
    void Place(const Block& reply, HostBuffer& buffer, const std::string& what);
    void TakePayload(const Request& request, HostBuffer& buffer);
    void NotifyWatchers(int32_t index, const std::string& name, bool ownWrite);
    void CallEach(const std::string& family, int32_t index);
    void Defer(Module& module, const std::string& exportName, int32_t index, const std::string& name);
    void RunDeferred();
    void RunIdle(const std::string& after);
    void AddProblems(std::vector<std::string> problems);
    Module* CurrentModule() const;

    std::filesystem::path binDir_;
    std::unique_ptr<plat::Window> mainWindow_;
    std::unique_ptr<Ownership> ownership_;
    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<Frame> frames_;
    struct Deferred
    {
        Module* module;
        std::string exportName;
        int32_t index;
        std::string name;
    };
    std::deque<Deferred> deferred_;
    bool draining_ = false;
    std::vector<Transmission> transmissions_;
    std::vector<EditMapRequest> mapEditRequests_;
    std::vector<std::string> problems_;
};

} // namespace host
