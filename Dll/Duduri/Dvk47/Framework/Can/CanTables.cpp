#include "Framework/Can/CanTables.h"

#include <cctype>

namespace
{

// Word 0 size, 1 frame table, 2 value table, 3 maximum frames, 4 capability, 5 mask type, pairs.
constexpr size_t CONFIG_PAIRS = 6;
constexpr size_t CONFIG_MIN_BYTES = 28;
constexpr uint32_t MIN_ID = 0x007;
constexpr uint32_t MAX_SHORT_ID = 0x7FF;
constexpr uint32_t MAX_LONG_ID = 0x1FFFFFFF;
constexpr uint32_t ID_VALUE_BITS = 0x3FFFFFFF;
constexpr uint16_t POSITION_STEP = 0x0202;

} // namespace

std::optional<CanConfiguration> ParseCanConfiguration(const std::vector<uint32_t>& words,
                                                      uint16_t capabilityBits)
{
    if (words.empty() || words.size() != words[0] / 4 || words[0] < CONFIG_MIN_BYTES || words.size() % 2 != 0)
        return std::nullopt;
    if (words[4] == 0 || (words[4] & ~static_cast<uint32_t>(capabilityBits)) != 0 ||
        (words[5] & ~MASK_TYPE_BITS) != 0)
        return std::nullopt;
    CanConfiguration config;
    config.frameTableId = words[1];
    config.valueTableId = words[2];
    config.maxFrames = static_cast<uint16_t>(words[3]);
    config.capabilityMask = static_cast<uint16_t>(words[4]);
    config.maskType = static_cast<uint16_t>(words[5]);
    for (size_t w = CONFIG_PAIRS; w + 1 < words.size(); w += 2)
    {
        config.receptionIds.push_back(words[w]);
        config.valueIds.push_back(words[w + 1]);
    }
    return config;
}

std::vector<uint16_t> BusHeader(const CanConfiguration& config)
{
    return {static_cast<uint16_t>(BUS_HEADER_WORDS * 2), config.maxFrames, config.capabilityMask,
            config.maskType};
}

uint16_t BusHeaderWordOf(const std::vector<uint16_t>& header, size_t word)
{
    return word < header.size() ? header[word] : 0;
}

FrameTableLayout LayoutOf(const std::vector<uint16_t>& table)
{
    FrameTableLayout layout;
    if (table.size() < 2)
        return layout;
    layout.directory = table[1];
    // The W word follows the mask type: a table that stops before it has no reception list.
    if (table.size() < layout.directory + 4)
        return layout;
    layout.maskType = table[layout.directory + 2];
    layout.receptions = table[layout.directory + 3];
    layout.firstFrame = layout.directory + 2 * layout.receptions + 5;
    if (table.size() < layout.firstFrame)
        return layout;
    layout.busType = table[layout.firstFrame - 1];
    layout.complete = true;
    return layout;
}

uint32_t ReceptionIdAt(const std::vector<uint16_t>& table, const FrameTableLayout& layout, size_t j)
{
    const size_t at = layout.directory + 4 + 2 * j;
    if (at + 1 >= table.size())
        return 0;
    return table[at] | static_cast<uint32_t>(table[at + 1]) << 16;
}

uint32_t FrameId(const std::vector<uint16_t>& frame, size_t at)
{
    if (at + FRAME_ID_HIGH >= frame.size())
        return 0;
    return frame[at + FRAME_ID_LOW] | static_cast<uint32_t>(frame[at + FRAME_ID_HIGH]) << 16;
}

bool IdentifierInRange(uint32_t value, bool longId)
{
    return value >= MIN_ID && value <= (longId ? MAX_LONG_ID : MAX_SHORT_ID);
}

bool IdentifierInRange(uint32_t id)
{
    return IdentifierInRange(id & ID_VALUE_BITS, (id & ID_LONG) != 0);
}

std::vector<uint16_t> EmptyConfiguration(uint16_t maskType)
{
    return {10, 0, maskType, 0, 0};
}

std::vector<uint16_t> NewFrame()
{
    return {0, MAX_SHORT_ID, 0, 0};
}

uint16_t DefaultPosition(size_t g)
{
    if (g >= 4)
        return NO_POSITION;
    return static_cast<uint16_t>(0x0100 + POSITION_STEP * g);
}

std::vector<uint16_t> NewSlot(size_t g)
{
    return {0, NO_KIND, 0, DefaultPosition(g)};
}

uint16_t LowByte(uint16_t positions)
{
    return positions & 0xFF;
}

uint16_t HighByte(uint16_t positions)
{
    return positions >> 8;
}

uint16_t PositionAfterInsert(uint16_t positions)
{
    if (LowByte(positions) <= 5 && HighByte(positions) <= 5)
        return static_cast<uint16_t>(positions + POSITION_STEP);
    return NO_POSITION;
}

uint16_t PositionAfterSuppress(uint16_t positions)
{
    const auto between = [](uint16_t byte) { return byte >= 2 && byte <= 7; };
    if (between(LowByte(positions)) && between(HighByte(positions)))
        return static_cast<uint16_t>(positions - POSITION_STEP);
    return positions;
}

std::optional<uint32_t> ReceptionNumber(const std::string& name)
{
    const size_t mark = name.find('_');
    if (mark == std::string::npos)
        return std::nullopt;
    const std::string digits = name.substr(mark + 1);
    if (digits.empty())
        return std::nullopt;
    // A number too long keeps its low 32 bits, as the host's integer parser does.
    uint32_t number = 0;
    for (const char c : digits)
    {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        number = number << 4 | static_cast<uint32_t>(digit);
    }
    return number;
}
