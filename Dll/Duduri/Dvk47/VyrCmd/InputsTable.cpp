#include "InputsTable.h"

namespace vyrcmd
{
namespace
{

constexpr size_t MEASUREMENT_WORDS = 16;

} // namespace

bool InputsTable::IsWellFormed() const
{
    return !words_.empty() && words_[0] / 2 == words_.size() && (words_.size() - 1) % MEASUREMENT_WORDS == 0;
}

size_t InputsTable::MeasurementCount() const
{
    return IsWellFormed() ? (words_.size() - 1) / MEASUREMENT_WORDS : 0;
}

std::optional<MeasurementInput> InputsTable::Measurement(size_t i) const
{
    if (i >= MeasurementCount())
        return std::nullopt;
    const size_t first = 1 + i * MEASUREMENT_WORDS;
    auto pair = [&](size_t k) { return (uint32_t{words_[first + k + 1]} << 16) | words_[first + k]; };
    MeasurementInput m;
    m.measurementId = pair(0);
    m.rawValueId = pair(2);
    m.conversionMapId = pair(4);
    m.channel = words_[first + 6];
    m.channelParameters = words_[first + 7];
    m.variableId = pair(8);
    m.errorReplacement = pair(10);
    m.errorActivationId = pair(12);
    m.limits = pair(14);
    return m;
}

std::optional<MeasurementInput> InputsTable::FindMeasurement(uint32_t measurementId) const
{
    for (size_t i = 0; i < MeasurementCount(); ++i)
    {
        auto m = Measurement(i);
        if (m && m->measurementId == measurementId)
            return m;
    }
    return std::nullopt;
}

} // namespace vyrcmd
