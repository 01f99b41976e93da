#pragma once

#include "InputsTable.h"

#include "Framework/Tables/MeasurementInputTable.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CSenInstance;

namespace vyrsen
{

// One run of the full check over every measurement: the channels and variables taken so far,
// the measurement-input records built, and the texts of the measurement at hand.
class HomogeneityRun
{
public:
    explicit HomogeneityRun(CSenInstance& inst) : inst_(inst) {}

    // Checks measurement i, sets its report row and appends its measurement-input record;
    // false when it holds a fault.
    bool CheckMeasurement(size_t i);
    const std::vector<MeasurementInput>& Records() const { return records_; }

private:
    // The kind cases before the channel's own checks; false when one of them failed.
    bool KindAllowed();
    void CheckCalculation();
    void CheckNetworkSensor();
    void CheckSpeedChannel();
    void CheckOtherKind();
    void AppendConnected();
    uint32_t VariablePair();
    void AppendErrorStrategy(MeasurementInput& m);
    MeasurementInput DefaultRecord() const;

    void AddError(uint32_t textId);
    bool MainMeasureAutomatic(uint32_t groupBit) const;
    // The host's descriptive text of channel l, and the text of its value.
    std::string ChannelText() const;
    std::string ChannelValueText() const;
    // Channel use 18400 when the measurement holds a fault, then its description.
    void Describe(const std::string& channelUse);

    CSenInstance& inst_;
    std::set<int32_t> usedPins_;
    std::set<int32_t> usedSpeedChannels_;
    std::set<int32_t> usedCommunicationVariables_;
    std::set<int32_t> usedReplacementVariables_;
    std::set<int32_t> connectedMeasurements_;
    std::vector<MeasurementInput> records_;

    // The measurement at hand.
    size_t i_ = 0;
    InputsRecord record_;
    int32_t l_ = -1;
    uint32_t k_ = 0;
    uint32_t allowed_ = 0;
    uint32_t flags_ = 0;
    uint16_t parameters_ = 0;
    std::wstring errors_;
    std::string comment_;
};

} // namespace vyrsen
