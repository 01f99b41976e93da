#include "PilInstance.h"

#include "DisplayFormats.h"
#include "StringIds.h"

#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Protocol/ExportShape.h"
#include "Framework/Text/DisplayTexts.h"
#include "Framework/Text/TextLoad.h"

#include <algorithm>

using namespace vyrpil;

namespace
{

constexpr int32_t KIND_MAP = 2;
constexpr int32_t ZERO = 0x8000;

std::string Word(uint32_t id)
{
    return LoadTextA(id);
}

// A value that is OFF at 0 and a signed variation otherwise.
std::string OffOrSigned(int32_t value)
{
    return value == 0 ? Word(IDS_DISPLAY_OFF) : VariationText(value);
}

// A temporal value: OFF, an error below zero, else the time left.
std::string TemporalText(int32_t value)
{
    if (value == 0)
        return Word(IDS_DISPLAY_OFF);
    if (value >= 1 && value <= 0x7FFF)
        return Word(IDS_DISPLAY_ERROR_MINUS);
    return HundredthsText(static_cast<uint32_t>(value - ZERO));
}

// The coordinate value by its transformation word.
std::string CoordinateText(int32_t value, uint16_t transformation)
{
    if (transformation >= 0x8000)
        return HexText(value);
    if (transformation != 0)
        return UnsignedText(static_cast<uint32_t>(value));
    return OffOrSigned(value);
}

} // namespace

std::string CPilInstance::HostText(const std::string& variable, int32_t value, bool variation)
{
    std::string text;
    if (!FormatValue(*this, variable, 0, 0, value, text, variation))
        return DISPLAY_BLANK;
    return text;
}

std::string CPilInstance::OtherInputName(std::span<const uint16_t> record, size_t m)
{
    const uint32_t input = VerticalInput(record);
    std::string name;
    if (input == 0 || (m < variableIds.size() && input == variableIds[m]) ||
        !GetVariableNameById(*this, static_cast<int32_t>(input), name))
        return {};
    return name;
}

std::string CPilInstance::MapCellText(uint32_t item, int32_t value, int32_t flag)
{
    const auto it = std::find(mapIds.begin(), mapIds.end(), item);
    if (it == mapIds.end())
        return DISPLAY_BLANK;
    const auto m = static_cast<size_t>(it - mapIds.begin());
    const std::span<const uint16_t> record = ValidRecord(m);
    const uint16_t type = LowestTypeBit(RecordWord(record, REC_CONFIGURATION));
    if (flag)
    {
        if (type == PILOT_COORDINATE && Replaces(m))
            return HostText(replacedMeasurementNames[m], value, true);
        return ::VariationText(value);
    }
    if (record.empty())
        return UnsignedText(static_cast<uint32_t>(value));
    const size_t t = TypeNumber(type);
    if (type == PILOT_COORDINATE && Replaces(m))
        return HostText(replacedMeasurementNames[m], value, false);
    if (t != 0 && type != PILOT_TEMPORAL)
    {
        if (value < static_cast<int32_t>(LowestCell(limits, t)))
            return Word(IDS_DISPLAY_ERROR_MINUS);
        if (value > static_cast<int32_t>(HighestCell(limits, t)))
            return Word(IDS_DISPLAY_ERROR_PLUS);
    }
    switch (type)
    {
    case PILOT_COORDINATE:
        return CoordinateText(value, record[REC_FIRST_VALUE]);
    case PILOT_AVERAGE:
        return AverageText(value);
    case PILOT_DIFFERENTIAL:
        return HundredthsText(static_cast<uint32_t>(value));
    case PILOT_INTEGRAL:
        return OffOrSigned(value);
    case PILOT_TEMPORAL:
        return TemporalText(value);
    case PILOT_SIGNED_DIVISION:
        return UnsignedText(static_cast<uint32_t>(value));
    case 0:
        return UnsignedText(static_cast<uint32_t>(value));
    default:
        return HexText(value);
    }
}

std::string CPilInstance::VariableText(uint32_t item, int32_t value, int32_t flag)
{
    std::string name;
    GetVariableNameById(*this, static_cast<int32_t>(item), name);
    int32_t m = name.empty() ? -1 : FindVariable(name);
    if (m < 0)
    {
        int32_t kind = -1;
        if (name.empty() || !HasVariable(*this, name) || !GetVariableKind(*this, name, kind) ||
            kind != KIND_MAP)
            return DISPLAY_BLANK;
        const int32_t input = SingleScaleInput(*this, name);
        std::string inputName;
        if (input == -1 || !GetVariableNameById(*this, input, inputName))
            return DISPLAY_BLANK;
        m = FindVariable(inputName);
        if (m < 0)
            return DISPLAY_BLANK;
    }
    const auto module = static_cast<size_t>(m);
    const uint16_t word = RecordWord(ValidRecord(module), REC_CONFIGURATION);
    return flag ? VariationText(value, module, word) : ValueText(value, module, word);
}

std::string CPilInstance::ValueText(int32_t value, size_t m, uint16_t type, bool override,
                                    uint16_t transformation)
{
    const std::span<const uint16_t> record = ValidRecord(m);
    if (record.empty())
        return DISPLAY_BLANK;
    switch (LowestTypeBit(type))
    {
    case PILOT_COORDINATE:
        if (Replaces(m))
            return HostText(replacedMeasurementNames[m], value, false);
        return CoordinateText(value, override ? transformation : record[REC_FIRST_VALUE]);
    case PILOT_AVERAGE:
    {
        const std::string input = OtherInputName(record, m);
        if (!input.empty())
            return HostText(input, value, false);
        if (m < variableIds.size() && VerticalInput(record) == variableIds[m])
            return OffOrSigned(value);
        return UnsignedText(static_cast<uint32_t>(value));
    }
    case PILOT_DIFFERENTIAL:
    {
        const std::string input = OtherInputName(record, m);
        return input.empty() ? ::VariationText(value) : HostText(input, value, true);
    }
    case PILOT_INTEGRAL:
    case PILOT_SIGNED_DIVISION:
        return OffOrSigned(value);
    case PILOT_TEMPORAL:
        return TemporalText(value);
    case 0:
        return Word(IDS_DISPLAY_INACTIVE);
    default:
        if (value == 0)
            return Word(IDS_DISPLAY_OFF);
        return Word(value == 1 ? IDS_DISPLAY_ON : IDS_DISPLAY_ERROR_PLUS);
    }
}

std::string CPilInstance::VariationText(int32_t value, size_t m, uint16_t type)
{
    const std::span<const uint16_t> record = ValidRecord(m);
    if (record.empty())
        return DISPLAY_BLANK;
    if (type & PILOT_COORDINATE)
    {
        if (Replaces(m))
            return HostText(replacedMeasurementNames[m], value, true);
        return record[REC_FIRST_VALUE] >= 0x8000 ? HexText(value) : ::VariationText(value);
    }
    if (type & (PILOT_AVERAGE | PILOT_DIFFERENTIAL))
    {
        const std::string input = OtherInputName(record, m);
        return input.empty() ? ::VariationText(value) : HostText(input, value, true);
    }
    if (type & PILOT_TEMPORAL && !(type & PILOT_INTEGRAL))
        return TimeVariationText(value);
    return ::VariationText(value);
}
