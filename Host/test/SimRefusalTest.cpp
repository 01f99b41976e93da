// pelmora-sim as a person runs it on bad input: every bad file or step is refused with exit 2
// and a message naming the file and the field or step; what the host finds wrong while a
// scenario runs gives exit 3.

#include "host/JsonFile.h"
#include "host/ModuleCatalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct SimRun
{
    int status = -1;
    std::string output;
};

SimRun Sim(const std::string& args)
{
    const std::string command = "'" + (host::BinDir() / "pelmora-sim").string() + "' " + args + " 2>&1";
    SimRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char chunk[4096];
    for (size_t n; pipe && (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        run.output.append(chunk, n);
    const int wait = pipe ? pclose(pipe) : -1;
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
    return run;
}

// A scenario on the host's fixture library with these steps.
std::string Scenario(const std::string& steps,
                     const std::string& module = R"({"name": "HostFixture", "handshake": "HOSTFIX100"})")
{
    return R"({"calibset": {"objects": [{"name": "N", "value": 0}]}, "modules": [)" + module +
           R"(], "steps": [)" + steps + "]}";
}

struct Case
{
    const char* what;
    std::string command; // "check" or "run"
    std::string content; // written to the case's file, unless path names another
    std::vector<std::string> words;
    int status = 2;
    std::string path = "";
    std::uintmax_t size = 0; // the file is stretched to this size when given
};

std::vector<Case> Cases()
{
    return {
        {"number too large for JSON",
         "check",
         R"({"objects": [{"name": "A", "id": 1e999999}]})",
         {"case.json: field 'objects.id'", "number overflow", "1e999999"}},
        {"number text too large",
         "check",
         R"({"objects": [{"name": "A", "id": "0x1FFFFFFFFFFFFFFFFF"}]})",
         {"case.json: object 0 'A': field 'id'", "out of range"}},
        {"nesting past the limit",
         "check",
         std::string(1000000, '['),
         {"case.json", "nested deeper than 100"}},
        {"a folder", "check", "", {"not a regular file"}, 2, "."},
        {"the zero device", "check", "", {"/dev/zero: not a regular file"}, 2, "/dev/zero"},
        {"a file past the size limit",
         "check",
         "{}",
         {"case.json: larger than 64 MiB"},
         2,
         "",
         host::kMaxJsonFileBytes + 1},
        {"a missing file", "check", "", {"no-such.json: cannot be read"}, 2, "no-such.json"},
        {"scenario number too large",
         "run",
         Scenario(R"({"tick": 1e999999})"),
         {"case.json: field 'steps.tick'", "number overflow"}},
        {"scenario number too large for its field",
         "run",
         Scenario(R"({"tick": 100}, {"tick": 5000000000})"),
         {"case.json: steps[1]: field 'tick'", "[0, 4294967295]"}},
        {"scenario nesting past the limit",
         "run",
         Scenario(std::string(200, '[') + std::string(200, ']')),
         {"case.json: field 'steps'", "nested deeper than 100"}},
        {"scenario Calibset on the zero device",
         "run",
         R"({"calibset": "/dev/zero"})",
         {"/dev/zero: not a regular file"}},
        {"handshake called as an action",
         "run",
         Scenario(R"({"handshake": "HostFixture"}, {"call": "HOSTFIX100"})"),
         {"case.json: steps[1]", "HOSTFIX100: listed as handshake, called as action"}},
        {"action called as a display",
         "run",
         Scenario(R"({"display": "RUNSETFIX"})"),
         {"case.json: steps[0]", "RUNSETFIX: listed as action, called as display"}},
        {"display with instance called without",
         "run",
         Scenario(R"({"display": "VALDISFIX", "value": 1})"),
         {"steps[0]", "VALDISFIX: listed as display with instance, called as display"}},
        {"display called with an instance",
         "run",
         Scenario(R"({"display": "STRDISFIX", "item": 1})"),
         {"steps[0]", "STRDISFIX: listed as display, called as display with instance"}},
        {"export outside the list",
         "run",
         Scenario(R"({"call": "PlatResources"})"),
         {"steps[0]", "HostFixture has no export PlatResources"}},
        {"handshake named as an action",
         "run",
         Scenario(R"({"handshake": "HostFixture"})", R"({"name": "HostFixture", "handshake": "RUNSETFIX"})"),
         {"steps[0]", "RUNSETFIX: listed as action, called as handshake"}},
        {"bad step while a message box is open",
         "run",
         Scenario(R"({"answer": 6, "meanwhile": [{"call": "HOSTFIX100"}]}, {"call": "MSGSETFIX"})"),
         {"steps[0].meanwhile[0]", "listed as handshake, called as action"}},
        {"reply never freed",
         "run",
         Scenario(R"({"call": "LEAKSETFIX", "name": "N"})"),
         {"problem: reply of ACT_READ_VALUE 'N'"},
         3},
        {"scripted answer never used",
         "run",
         Scenario(R"({"answer": 6})"),
         {"problem: 1 scripted message box answer(s) never used"},
         3},
    };
}

TEST(SimRefusal, BadFilesAndStepsAreRefusedWithTheirPlace)
{
    const fs::path folder = fs::temp_directory_path() / ("sim-refusal-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const Case& test : Cases())
    {
        SCOPED_TRACE(test.what);
        fs::path file = folder / "case.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << test.content;
        if (test.size)
            fs::resize_file(file, test.size);
        if (!test.path.empty())
            file = test.path == "." ? folder : test.path[0] == '/' ? fs::path(test.path) : folder / test.path;
        const SimRun run = Sim(test.command + " '" + file.string() + "'");
        EXPECT_EQ(run.status, test.status) << run.output;
        for (const std::string& word : test.words)
            EXPECT_THAT(run.output, HasSubstr(word));
    }
    fs::remove_all(folder);
}

} // namespace
