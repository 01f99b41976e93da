// Writes the host fuzzer's seed corpus into a folder: the paths the module tests take on their
// Calibsets (open, each action export, save, close, each display export, a begin and its dialog,
// the clock and the connection), with the host answering as its model, and the same paths with
// one failed request whose message box, or one dialog, makes the host call an export meanwhile.
//
//   HostFuzzSeeds FOLDER [MODULE]   (with MODULE, the seeds pick that module of the table)
#include "ModuleTable.h"
#include "Script.h"
#include "Streams.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;
using hostfuzz::Op;

constexpr uint8_t kFailed =
    208; // a reply byte that fails the request with HOST_ERR_DATA (HostileReplies.cpp)

template <class Code>
uint8_t O(Code code)
{
    return static_cast<uint8_t>(code);
}

struct Seed
{
    Bytes script;
    Bytes replies;
    Bytes user;
};

std::vector<Seed> Seeds()
{
    using hostfuzz::DialogAct;
    using hostfuzz::DialogEnd;
    using hostfuzz::Reentry;
    const uint8_t doc = 0;
    const uint8_t own = 0;
    const Bytes open{O(Op::Open), doc};
    const Bytes closing{O(Op::Save), doc, O(Op::Close), doc};
    auto joined = [](std::initializer_list<Bytes> parts)
    {
        Bytes all;
        for (const Bytes& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };

    std::vector<Seed> seeds{{joined({open, closing}), {}, {}}};
    for (uint8_t k = 0; k < 48; ++k)
        seeds.push_back({joined({open, {O(Op::Action), doc, k, own}, closing}), {}, {}});
    for (uint8_t k = 0; k < 24; ++k)
        seeds.push_back({joined({open, {O(Op::Display), doc, k, 1, 0, 5, 0}, closing}), {}, {}});
    for (uint8_t k = 0; k < 4; ++k)
    {
        const Bytes begin{O(Op::Begin), doc, k, O(Op::Cancel), doc};
        for (DialogEnd end : {DialogEnd::Ok, DialogEnd::Cancel})
            seeds.push_back({joined({open, begin, closing}), {}, {0, O(end), 0, 1}});
        seeds.push_back({joined({open, begin, closing}),
                         {},
                         {2, O(DialogAct::Click), 1, 0, O(DialogAct::Enter), 0, 0, O(DialogEnd::Ok)}});
    }
    for (uint8_t r = 0; r < static_cast<uint8_t>(Reentry::Count); ++r)
    {
        // A failed request during the open, whose message box makes the host call an export.
        for (size_t failed = 0; failed < 12; ++failed)
        {
            Bytes replies(failed, 0);
            replies.push_back(kFailed);
            seeds.push_back({joined({open, closing}), replies, {hostfuzz::kMeanwhile | 1, r, doc, 0, own}});
        }
        // The same from the begin's dialog.
        seeds.push_back({joined({open, {O(Op::Begin), doc, 0}, closing}),
                         {},
                         {1, O(DialogAct::Meanwhile), 0, 0, r, doc, 0, own, O(DialogEnd::Ok)}});
    }
    seeds.push_back({joined({open,
                             {O(Op::Tick), doc, 10, O(Op::Connection), doc, 1, O(Op::Tick), doc, 10,
                              O(Op::Connection), doc, 0},
                             closing}),
                     {},
                     {}});
    return seeds;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
    {
        std::fprintf(stderr, "usage: HostFuzzSeeds FOLDER [MODULE]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    std::vector<uint8_t> modules;
    const auto& table = hostfuzz::ModuleTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (argc == 2 || table[i].library == argv[2])
            modules.push_back(static_cast<uint8_t>(i));
    if (modules.empty())
    {
        std::fprintf(stderr, "HostFuzzSeeds: %s has no entry in the module table\n", argv[2]);
        return 2;
    }
    size_t n = 0;
    for (uint8_t module : modules)
        for (const Seed& seed : Seeds())
        {
            const Bytes bytes = hostfuzz::FuzzInput::Join(module, seed.script, seed.replies, seed.user);
            std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
    return 0;
}
