#include "HomogeneityRun.h"

#include "ConfigurationTable.h"
#include "SenInstance.h"
#include "StringIds.h"

#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Format.h"

namespace vyrsen
{
namespace
{

// The pair of a variable identifier, or none for -1.
uint32_t PairOrNone(int32_t id)
{
    return id == -1 ? NO_VARIABLE : static_cast<uint32_t>(id);
}

template <class T>
T At(const std::vector<T>& items, size_t i, T fallback)
{
    return i < items.size() ? items[i] : fallback;
}

} // namespace

bool HomogeneityRun::CheckMeasurement(size_t i)
{
    i_ = i;
    record_ = inst_.InputsRecordOf(i);
    l_ = inst_.FindChannel(record_[IN_CHANNEL]);
    k_ = inst_.ChannelKindOf(i);
    allowed_ = At(inst_.allowedChannelKinds, i, 0u);
    flags_ = At(inst_.measurementFlags, i, 0u);
    parameters_ = record_[IN_PARAMETERS];
    errors_.clear();
    comment_.clear();

    if (l_ < 0)
    {
        AddError(IDS_CHANNEL_UNKNOWN);
        Describe(std::string());
        records_.push_back(DefaultRecord());
    }
    else if (!KindAllowed())
    {
        records_.push_back(DefaultRecord());
    }
    else
    {
        if (k_ & KIND_CALCULATION)
            CheckCalculation();
        else if (k_ & KIND_NETWORK_SENSOR)
            CheckNetworkSensor();
        else if (k_ & KIND_SPEED)
            CheckSpeedChannel();
        else
            CheckOtherKind();
        if (!errors_.empty() || (k_ & KIND_NOT_CONNECTED))
            records_.push_back(DefaultRecord());
        else
            AppendConnected();
    }
    if (inst_.configReport)
        inst_.configReport->SetText(static_cast<int>(i), errors_.empty() ? errors_ : errors_.substr(1));
    return errors_.empty();
}

bool HomogeneityRun::KindAllowed()
{
    if ((k_ & allowed_) == 0)
    {
        AddError(IDS_KIND_NOT_ALLOWED);
        return false;
    }
    // The main measures are looked up only for a measurement that depends on one.
    const bool mainA = (flags_ & FLAG_DEPENDS_ON_A) && MainMeasureAutomatic(FLAG_MAIN_A);
    const bool mainB = (flags_ & FLAG_DEPENDS_ON_B) && MainMeasureAutomatic(FLAG_MAIN_B);
    const bool dependsOnAutomatic =
        ((flags_ & FLAG_DEPENDS_ON_A) && mainA) || ((flags_ & FLAG_DEPENDS_ON_B) && mainB);
    const bool dependsOnManual =
        ((flags_ & FLAG_DEPENDS_ON_A) && !mainA) || ((flags_ & FLAG_DEPENDS_ON_B) && !mainB);
    if (k_ & KIND_CONNECTED)
    {
        const int32_t bank = At(inst_.bankReferenceIds, i_, -1);
        if (bank != -1 && !connectedMeasurements_.contains(bank))
        {
            AddError(IDS_BANK_ORDER);
            return false;
        }
        if (dependsOnManual)
        {
            AddError(IDS_MAIN_NOT_AUTOMATIC);
            return false;
        }
    }
    if ((k_ & KIND_NOT_CONNECTED) && dependsOnAutomatic)
    {
        AddError(IDS_MAIN_AUTOMATIC);
        return false;
    }
    return true;
}

void HomogeneityRun::CheckCalculation()
{
    std::string name;
    std::string use;
    if (record_[IN_VARIABLE] == 0 || !GetVariableNameById(inst_, record_.Pair(IN_VARIABLE), name))
    {
        AddError(IDS_CALCULATION_MISSING);
    }
    else if (inst_.InCategory(record_.Pair(IN_VARIABLE), inst_.userLists[LST_SEL]))
    {
        use = LoadTextA(IDS_FROM_CALCULATION);
        GetVariableTextEx(inst_, name, comment_);
        inst_.variableMeasurements[name] = static_cast<int32_t>(i_);
    }
    else
    {
        AddError(IDS_CALCULATION_CATEGORY);
    }
    Describe(use);
}

void HomogeneityRun::CheckNetworkSensor()
{
    std::string name;
    std::string use;
    const int32_t v = record_.Pair(IN_VARIABLE);
    if (record_[IN_VARIABLE] == 0 || !GetVariableNameById(inst_, v, name))
    {
        AddError(IDS_COMMUNICATION_MISSING);
    }
    else if (!inst_.InCategory(v, inst_.userLists[LST_SIC]))
    {
        AddError(IDS_COMMUNICATION_CATEGORY);
    }
    else if (!usedCommunicationVariables_.insert(v).second)
    {
        AddError(IDS_COMMUNICATION_USED);
    }
    else
    {
        use = LoadTextA(IDS_FROM_NETWORK_SENSOR);
        GetVariableTextEx(inst_, name, comment_);
        inst_.variableMeasurements[name] = static_cast<int32_t>(i_);
    }
    Describe(use);
}

void HomogeneityRun::CheckSpeedChannel()
{
    if (!usedSpeedChannels_.insert(l_).second)
        AddError(IDS_SPEED_CHANNEL_USED);
    const uint32_t type = parameters_ & PARAM_SENSOR_TYPE;
    if ((type != KIND_SPEED_HALL && type != KIND_SPEED_INDUCTIVE) || (type & k_) == 0)
        AddError(IDS_SENSOR_TYPE);
    const uint32_t teeth = parameters_ >> 8;
    if (teeth == 0 || teeth > static_cast<uint32_t>(inst_.maxTeeth))
        AddError(IDS_TEETH_COUNT);
    std::string use;
    if (errors_.empty())
    {
        use = ChannelText();
        comment_ = ChannelValueText() + " (" + LoadTextA(type == KIND_SPEED_HALL ? IDS_HALL : IDS_INDUCTIVE) +
                   plat::FormatA(" - %u ", teeth) + LoadTextA(teeth >= 2 ? IDS_TEETH : IDS_TOOTH) + ")";
    }
    Describe(use);
}

void HomogeneityRun::CheckOtherKind()
{
    const bool pin = !(k_ & (KIND_AUTOMATIC | KIND_NOT_CONNECTED));
    if (pin && !usedPins_.insert(l_).second)
    {
        AddError(IDS_CHANNEL_USED);
        Describe(std::string());
        return;
    }
    if (!(k_ & KIND_NOT_CONNECTED))
        comment_ = ChannelValueText();
    Describe(ChannelText());
}

void HomogeneityRun::AppendConnected()
{
    connectedMeasurements_.insert(At(inst_.measurementIds, i_, -1));
    MeasurementInput m = DefaultRecord();
    m.channel = record_[IN_CHANNEL];
    m.channelParameters = parameters_;
    m.variableId = VariablePair();
    AppendErrorStrategy(m);
    records_.push_back(m);
}

// A physical or speed channel carries the speed-inversion variable, when allowed and fitting;
// the other channels their calculation or communication variable as it stands.
uint32_t HomogeneityRun::VariablePair()
{
    const uint32_t v = static_cast<uint32_t>(record_.Pair(IN_VARIABLE));
    if (!(k_ & KIND_PINS))
        return v;
    if (!(flags_ & FLAG_SPEED_INVERSION) || record_[IN_VARIABLE] == 0)
        return NO_VARIABLE;
    if (inst_.InCategory(record_.Pair(IN_VARIABLE), inst_.userLists[LST_SEL]))
        return v;
    AddError(IDS_INVERSION_VARIABLE);
    return NO_VARIABLE;
}

void HomogeneityRun::AppendErrorStrategy(MeasurementInput& m)
{
    if ((flags_ & FLAG_ERROR_STRATEGY) == 0)
    {
        if (parameters_ & PARAM_REPLACEMENT)
            AddError(IDS_REPLACEMENT_NOT_ALLOWED);
        return;
    }
    if (!(parameters_ & PARAM_REPLACEMENT))
        return;
    if (record_[IN_REPLACEMENT] == 0)
    {
        m.errorReplacement = uint32_t{record_[IN_REPLACEMENT + 1]} << 16;
    }
    else
    {
        const int32_t v = record_.Pair(IN_REPLACEMENT);
        if (!inst_.InCategory(v, inst_.userLists[LST_PIL]))
            AddError(IDS_REPLACEMENT_VARIABLE);
        else if (!usedReplacementVariables_.insert(v).second)
            AddError(IDS_REPLACEMENT_USED);
        else
            m.errorReplacement = static_cast<uint32_t>(v);
    }
    if ((parameters_ & PARAM_ACTIVATION) && record_[IN_ACTIVATION] != 0)
    {
        const uint32_t lists = inst_.userLists[LST_SEL] | inst_.userLists[LST_RME] |
                               inst_.userLists[LST_RXC] | inst_.userLists[LST_RYC];
        if (inst_.InCategory(record_.Pair(IN_ACTIVATION), lists))
            m.errorActivationId = static_cast<uint32_t>(record_.Pair(IN_ACTIVATION));
        else
            AddError(IDS_ACTIVATION_VARIABLE);
    }
    m.blackOutLimit = record_[IN_BLACK_OUT];
    m.shortCircuitLimit = record_[IN_SHORT_CIRCUIT];
}

MeasurementInput HomogeneityRun::DefaultRecord() const
{
    MeasurementInput m;
    m.measurementId = static_cast<uint32_t>(record_.Pair(IN_MEASUREMENT));
    m.rawValueId = PairOrNone(At(inst_.rawValueIds, i_, -1));
    m.conversionMapId = PairOrNone(At(inst_.conversionMapIds, i_, -1));
    return m;
}

void HomogeneityRun::AddError(uint32_t textId)
{
    errors_ += L"\n" + LoadTextW(textId);
}

bool HomogeneityRun::MainMeasureAutomatic(uint32_t groupBit) const
{
    for (size_t m = 0; m < inst_.measurementFlags.size(); ++m)
        if (inst_.measurementFlags[m] & groupBit)
            return (inst_.ChannelKindOf(m) & KIND_AUTOMATIC) != 0;
    return false;
}

std::string HomogeneityRun::ChannelText() const
{
    std::string text;
    GetVariableTextEx(inst_, At(inst_.channelNames, static_cast<size_t>(l_), std::string()), text);
    return text;
}

std::string HomogeneityRun::ChannelValueText() const
{
    std::string text;
    GetValueText(inst_, At(inst_.channelNames, static_cast<size_t>(l_), std::string()), text);
    return text;
}

void HomogeneityRun::Describe(const std::string& channelUse)
{
    inst_.SetDescription(i_, errors_.empty() ? channelUse : LoadTextA(IDS_CONFIGURATION_ERROR), comment_);
}

} // namespace vyrsen
