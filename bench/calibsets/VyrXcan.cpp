#include "calibsets/Calibsets.h"

#include <algorithm>
#include <cstdio>

namespace bench
{

namespace
{

constexpr int32_t kConfigId = 0x800001, kFrameTableId = 0x800002, kValueTableId = 0x800003;
// Reception variable r and its init value variable; emission variable e (kind 1). A slot's variable
// number (the low half) is never 0, which would mean no variable.
constexpr int32_t kReceptionId = 0x200001, kInitId = 0x210001, kEmissionId = 0x10001;
constexpr uint16_t kOneMbit = 0x4000, kCapabilities = 0xC000;
constexpr uint32_t kEmission = 0x40000000;
// Four 16-bit variables fill the eight bytes of a frame.
constexpr int kSlots = 4;

// The reception variable carries its number in hexadecimal after the first underscore.
std::string ReceptionName(int r)
{
    char hex[24];
    std::snprintf(hex, sizeof hex, "XCANRX_%X", static_cast<unsigned>(r));
    return hex;
}

// A frame table of `frames` frames, emission and reception in turn, each slot on its two bytes;
// the slots of reception frames carry the reception variables in order.
std::vector<uint16_t> FrameTable(int frames)
{
    std::vector<uint16_t> body, directory;
    std::vector<uint32_t> receptions;
    int emitted = 0, received = 0;
    for (int f = 0; f < frames; ++f)
    {
        const bool emission = f % 2 == 0;
        const uint32_t id = emission ? kEmission | uint32_t(0x100 + f) : uint32_t(0x400 + f);
        if (!emission)
            receptions.push_back(id);
        body.insert(body.end(), {uint16_t(emission ? 10 : 100), uint16_t(id), uint16_t(id >> 16), kSlots});
        for (int g = 0; g < kSlots; ++g)
        {
            const int32_t variable = emission ? kEmissionId + emitted++ : kReceptionId + received++;
            directory.push_back(static_cast<uint16_t>(body.size()));
            body.insert(body.end(), {uint16_t(variable & 0xFFFF), uint16_t(variable >> 16), 0,
                                     uint16_t(0x0100 + 0x0202 * g)});
        }
    }
    // Directory entries are word indexes from the table's start, less one.
    const size_t first = directory.size() + 2 * receptions.size() + 5;
    std::vector<uint16_t> words{static_cast<uint16_t>(directory.size())};
    for (const uint16_t at : directory)
        words.push_back(static_cast<uint16_t>(first + at - 1));
    words.insert(words.end(), {0, static_cast<uint16_t>(receptions.size())});
    for (const uint32_t id : receptions)
        words.insert(words.end(), {static_cast<uint16_t>(id), static_cast<uint16_t>(id >> 16)});
    words.push_back(kOneMbit);
    words.insert(words.end(), body.begin(), body.end());
    return host::Sized16(words);
}

} // namespace

std::string BuildVyrXcan(host::Calibset& set, int frames)
{
    set.userValues = {{"VALUSER_LSTSEL", 0x10}, {"VALUSER_LSTINF", 0x20}, {"VALUSER_LSTRME", 0x40}};
    // Every reception slot's variable is configured, and at least one pair as the table needs.
    const int pairs = std::max(1, kSlots * (frames / 2));
    std::vector<uint32_t> config{kFrameTableId, kValueTableId, uint32_t(kMaxXcanFrames), kCapabilities, 0};
    std::vector<uint16_t> values;
    for (int r = 0; r < pairs; ++r)
    {
        const std::string suffix = std::to_string(r);
        host::Object& reception = set.Add(host::Object::Of(ReceptionName(r), kReceptionId + r, int32_t{0}));
        reception.text = "CAN input " + suffix;
        reception.attr10 = 1;
        reception.categoryMask = 0x10;
        reception.textsAll = {""};
        set.Add(host::Object::Of("XCANINIT_" + suffix, kInitId + r, int32_t{0})).text =
            "CAN input init " + suffix;
        config.insert(config.end(), {uint32_t(kReceptionId + r), uint32_t(kInitId + r)});
        values.push_back(0);
    }
    for (int e = 0; e < kSlots * ((frames + 1) / 2); ++e)
    {
        host::Object& emitted = set.Add(host::Object::Of("ENG_OUT_" + std::to_string(e), kEmissionId + e, 0));
        emitted.text = "Engine value " + std::to_string(e);
        emitted.categoryMask = 0x10;
    }
    set.Add(host::Object::Of("CNF_XCAN", kConfigId, host::Sized32(config)));
    set.Add(host::Object::Of("TAB_XCANFRM", kFrameTableId, FrameTable(frames))).flags = kClassFlags;
    set.Add(host::Object::Of("TAB_XCANVAL", kValueTableId, host::Sized16(values))).flags = kClassFlags;
    return "CNF_XCAN";
}

} // namespace bench
