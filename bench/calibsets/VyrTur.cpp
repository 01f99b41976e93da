#include "calibsets/Calibsets.h"

namespace bench
{

namespace
{

constexpr int32_t kConfigId = 0x720;
// Pack p's five maps and its table from kPackId + 0x10 p; its inputs from kInputId + 0x10 p.
constexpr int32_t kPackId = 0x10000, kInputId = 0x20000;

} // namespace

std::string BuildVyrTur(host::Calibset& set, int packs)
{
    for (const char* list : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL",
                             "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC"})
        set.userValues[list] = 0x10;
    std::vector<uint32_t> words;
    for (int p = 0; p < packs; ++p)
    {
        const std::string suffix = std::to_string(p);
        std::vector<uint16_t> table{10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
        for (int k = 0; k < 10; ++k)
        {
            const int32_t id = kInputId + 0x10 * p + k;
            table.insert(table.end(), {static_cast<uint16_t>(id & 0xFFFF), static_cast<uint16_t>(id >> 16)});
            set.Add(host::Object::Of("TUR_INPUT_" + suffix + "_" + std::to_string(k), id, int32_t{0}))
                .categoryMask = 0x10;
        }
        for (int j = 0; j < 5; ++j)
        {
            const int32_t id = kPackId + 0x10 * p + j;
            words.push_back(static_cast<uint32_t>(id));
            set.Add(host::Object::Of("MAP_TUR_" + suffix + "_" + std::to_string(j), id, int32_t{0})).kind =
                host::Kind::Map;
        }
        const int32_t tableId = kPackId + 0x10 * p + 5;
        words.push_back(static_cast<uint32_t>(tableId));
        host::Object& pack =
            set.Add(host::Object::Of("TAB_TURPACK_" + suffix, tableId, host::Sized16(table)));
        pack.flags = kClassFlags;
        pack.text = "Turbo pack " + suffix;
    }
    set.Add(host::Object::Of("CNF_TUR", kConfigId, host::Sized32(words)));
    return "CNF_TUR";
}

} // namespace bench
