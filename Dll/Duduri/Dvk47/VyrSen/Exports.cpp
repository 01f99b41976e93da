// The library's exports, as the host finds them by name.
#include "SenInstance.h"

#include "Framework/Protocol/ExportShape.h"
#include "Framework/Protocol/Handshake.h"

MODULE_EXPORT void HOST_CALL VYRSEN100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "VYRSEN");
}

MODULE_EXPORT void HOST_CALL RUNSETSEN(uint32_t index, const char* name)
{
    CreateAndRunSetExport(index, name, &CSenInstance::RunSet);
}

MODULE_EXPORT void HOST_CALL CLSSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::CloseSet);
}

MODULE_EXPORT void HOST_CALL SAVSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::SaveSet);
}

MODULE_EXPORT void HOST_CALL TABSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::InputsTableChanged);
}

MODULE_EXPORT void HOST_CALL VERSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::CompanionTableChanged);
}

MODULE_EXPORT void HOST_CALL TITSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::VariableTextChanged);
}

MODULE_EXPORT void HOST_CALL STASETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::MeasurementStateChanged);
}

MODULE_EXPORT void HOST_CALL MODSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::AverageConfigChanged);
}

MODULE_EXPORT void HOST_CALL REFSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::RefreshChanged);
}

MODULE_EXPORT void HOST_CALL BNKSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::BankValueChanged);
}

MODULE_EXPORT void HOST_CALL MAPSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::ConversionMapChanged);
}

MODULE_EXPORT void HOST_CALL MAPEDISEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::ConversionMapEdited);
}

MODULE_EXPORT void HOST_CALL CONSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::Connected);
}

MODULE_EXPORT void HOST_CALL DECSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::Disconnected);
}

MODULE_EXPORT void HOST_CALL TIMSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::Ignore);
}

MODULE_EXPORT void HOST_CALL DEBSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::BeginSetAction);
}

MODULE_EXPORT void HOST_CALL RSTSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRSETSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBINVSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::BeginInvAction);
}

MODULE_EXPORT void HOST_CALL RSTINVSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMINVSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRINVSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::TransmissionError);
}

MODULE_EXPORT void HOST_CALL DEBMODSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::BeginModAction);
}

MODULE_EXPORT void HOST_CALL RSTMODSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::CancelAction);
}

MODULE_EXPORT void HOST_CALL FEMMODSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::EndOfTransmission);
}

MODULE_EXPORT void HOST_CALL ERRMODSEN(uint32_t index, const char* name)
{
    ActionExport(index, name, &CSenInstance::TransmissionError);
}

MODULE_EXPORT char* HOST_CALL VALADCSEN(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CSenInstance::RawValueText);
}

MODULE_EXPORT char* HOST_CALL VALAUXSEN(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CSenInstance::ConvertedValueText);
}

MODULE_EXPORT char* HOST_CALL VALMPCUNS(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CSenInstance::MillivoltUnsignedText);
}

MODULE_EXPORT char* HOST_CALL VALMPCSIG(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CSenInstance::MillivoltSignedText);
}

MODULE_EXPORT char* HOST_CALL VALMPCREF(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CSenInstance::ReferenceText);
}

MODULE_EXPORT char* HOST_CALL MAPAUXSEN(uint32_t index, uint32_t item, int32_t value, int32_t flag)
{
    return DisplayExport(index, item, value, flag, &CSenInstance::MapCellText);
}
