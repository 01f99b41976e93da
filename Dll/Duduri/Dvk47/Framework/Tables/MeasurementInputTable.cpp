#include "Framework/Tables/MeasurementInputTable.h"

#include "Framework/Tables/Bits.h"

namespace
{

// Channel codes below this name no channel type.
constexpr uint16_t FIRST_TYPED_CHANNEL = 0x100;

uint32_t Pair(std::span<const uint16_t> words, size_t at)
{
    return (uint32_t{words[at + 1]} << 16) | words[at];
}

void AppendPair(std::vector<uint16_t>& words, uint32_t pair)
{
    words.push_back(static_cast<uint16_t>(pair & 0xFFFF));
    words.push_back(static_cast<uint16_t>(pair >> 16));
}

} // namespace

bool MeasurementInputTable::HoldsRecords() const
{
    return words_.size() > RECORD_WORDS && (words_.size() - 1) % RECORD_WORDS == 0;
}

size_t MeasurementInputTable::Count() const
{
    return words_.empty() ? 0 : (words_.size() - 1) / RECORD_WORDS;
}

std::optional<MeasurementInput> MeasurementInputTable::Record(size_t k) const
{
    if (k >= Count())
        return std::nullopt;
    const std::span<const uint16_t> r = words_.subspan(1 + k * RECORD_WORDS, RECORD_WORDS);
    MeasurementInput m;
    m.measurementId = Pair(r, 0);
    m.rawValueId = Pair(r, 2);
    m.conversionMapId = Pair(r, 4);
    m.channel = r[6];
    m.channelParameters = r[7];
    m.variableId = Pair(r, 8);
    m.errorReplacement = Pair(r, 10);
    m.errorActivationId = Pair(r, 12);
    m.blackOutLimit = r[14];
    m.shortCircuitLimit = r[15];
    return m;
}

std::optional<MeasurementInput> MeasurementInputTable::Find(uint32_t measurementId) const
{
    for (size_t k = 0; k < Count(); ++k)
    {
        auto m = Record(k);
        if (m && m->measurementId == measurementId)
            return m;
    }
    return std::nullopt;
}

std::map<uint32_t, uint32_t> MeasurementInputTable::Classes() const
{
    std::map<uint32_t, uint32_t> classes;
    for (size_t k = 0; k < Count(); ++k)
        if (auto m = Record(k))
            classes[m->measurementId] = ChannelClass(m->channel);
    return classes;
}

uint32_t ChannelClass(uint16_t channel)
{
    return channel >= FIRST_TYPED_CHANNEL ? TypeClassMask(channel) : 0;
}

std::vector<uint16_t> MeasurementInputWords(const std::vector<MeasurementInput>& records)
{
    std::vector<uint16_t> words{0};
    words.reserve(1 + records.size() * MeasurementInputTable::RECORD_WORDS);
    for (const MeasurementInput& m : records)
    {
        AppendPair(words, m.measurementId);
        AppendPair(words, m.rawValueId);
        AppendPair(words, m.conversionMapId);
        words.push_back(m.channel);
        words.push_back(m.channelParameters);
        AppendPair(words, m.variableId);
        AppendPair(words, m.errorReplacement);
        AppendPair(words, m.errorActivationId);
        words.push_back(m.blackOutLimit);
        words.push_back(m.shortCircuitLimit);
    }
    words[0] = static_cast<uint16_t>(words.size() * 2);
    return words;
}
