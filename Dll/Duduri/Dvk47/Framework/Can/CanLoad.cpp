#include "Framework/Can/CanInstance.h"
#include "Framework/Can/CanTables.h"

#include "Framework/Host/TextListRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

#include "plat/Format.h"

bool CCanInstance::ReadConfigurationTable(const std::string& name)
{
    std::vector<uint32_t> words;
    if (!ReadValueArray32(*this, name, words))
        return false;
    const std::optional<CanConfiguration> config = ParseCanConfiguration(words, profile_.capabilityBits);
    if (!config)
        return false;
    if (!GetVariableNameById(*this, static_cast<int32_t>(config->valueTableId), valueTableName) ||
        !ReadValueArray16(*this, valueTableName, valueTable))
        return false;
    if (!GetVariableNameById(*this, static_cast<int32_t>(config->frameTableId), tableName) ||
        !ReadValueArray16(*this, tableName, table) || table.size() != table[0] / 2u)
        return false;
    busHeader = BusHeader(*config);
    checkResult = CHECK_NOT_RECEIVED;
    if (!ReadPairs(config->receptionIds, config->valueIds))
    {
        FreeTables();
        return false;
    }
    variableValues = {static_cast<uint16_t>(2 * valueNames.size() + 2)};
    for (const std::string& value : valueNames)
    {
        // A value that cannot be read is reported and counts as 0.
        int32_t v = 0;
        ReadValueInt(*this, value, v);
        variableValues.push_back(static_cast<uint16_t>(v));
    }
    return true;
}

bool CCanInstance::ReadPairs(const std::vector<uint32_t>& receptions, const std::vector<uint32_t>& values)
{
    receptionIds.clear();
    valueIds.clear();
    receptionNames.assign(receptions.size(), {});
    valueNames.assign(values.size(), {});
    for (size_t i = 0; i < receptions.size() && i < values.size(); ++i)
    {
        if (!GetVariableNameById(*this, static_cast<int32_t>(receptions[i]), receptionNames[i]))
            return false;
        receptionIds.push_back(receptions[i]);
        if (!GetVariableNameById(*this, static_cast<int32_t>(values[i]), valueNames[i]))
            return false;
        valueIds.push_back(values[i]);
    }
    return true;
}

bool CCanInstance::BuildReceptionLabels()
{
    for (const std::string& name : receptionNames)
    {
        const std::optional<uint32_t> number = ReceptionNumber(name);
        if (!number)
            return false;
        const std::string label = plat::FormatA(profile_.labelFormat, *number + 1);
        // A list that cannot be read is left as it is.
        std::vector<std::string> texts;
        if (!GetAllTexts(*this, name, -1, texts))
            continue;
        std::fill(texts.begin(), texts.end(), label);
        SetAllTexts(*this, name, texts);
    }
    return true;
}
