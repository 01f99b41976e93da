#include "SenInstance.h"

#include "ConfigurationTable.h"
#include "StringIds.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/RuleItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

using namespace vyrsen;

// The change notifications, as rows on the framework's change protocol. The inputs table is
// checked again (after the edit dialog while one is open); the companion table, an average
// configuration and a conversion map run their own check; a map the host is editing waits for
// the edit's end; the texts and states of measurement variables are passed on as they come.
void CSenInstance::WatchObjects()
{
    auto nameIn = [](const std::vector<std::string>& names)
    { return [&names](const std::string& name) { return FindName(names, name) >= 0; }; };
    Watch({FAMILY_INPUTS, [this](const std::string& name) { return name == inputsTableName; },
           [this](const std::string& name) { return InputsTableRead(name); }, STATE_ECHO_INPUTS, true,
           false});
    Watch({FAMILY_COMPANION, [this](const std::string& name) { return name == companionTableName; },
           [this](const std::string& name)
           {
               if (!ReadValueArray16(*this, name, companionTable))
                   return false;
               SyncCompanionTable();
               return true;
           },
           STATE_ECHO_COMPANION, true, false});
    Watch({FAMILY_AVERAGE, nameIn(averageConfigNames),
           [this](const std::string& name) { return AverageConfigRead(name); }, 0, true, false});
    Watch({FAMILY_CONVERSION,
           [this](const std::string& name)
           {
               const int32_t j = FindName(conversionMapNames, name);
               return j >= 0 && static_cast<size_t>(j) < conversionMapEditMarks.size() &&
                      conversionMapEditMarks[j] == 0;
           },
           [this](const std::string& name) { return ConversionMapRead(name); }, 0, true, false});
    Watch({FAMILY_CONVERSION_EDIT, nameIn(conversionMapNames),
           [this](const std::string& name) { return ConversionMapEditRead(name); }, 0, false, false});
    Watch({FAMILY_VARIABLE_TEXT,
           [this](const std::string& name) { return variableMeasurements.contains(name); },
           [this](const std::string& name) { return VariableTextRead(name); }, 0, false, false});
    Watch({FAMILY_MEASUREMENT_STATE, nameIn(measurementNames),
           [this](const std::string& name) { return MeasurementStateRead(name); }, 0, false, false});
    Watch({FAMILY_REFRESH, [](const std::string&) { return true; },
           [this](const std::string& name) { return RulesRefreshed(name); }, 0, true, false});
    Watch({FAMILY_BANK, [this](const std::string& name) { return name == bankValueName; },
           [this](const std::string& name) { return BankValueRead(name); }, 0, true, false});
}

bool CSenInstance::InputsTableRead(const std::string& name)
{
    if (!ReadValueArray16(*this, name, inputsTable))
        return false;
    // The edit dialog's end runs the check it deferred.
    if (dialogOpen)
        state |= STATE_RECHECK_PENDING;
    else
        CheckHomogeneity();
    return true;
}

bool CSenInstance::AverageConfigRead(const std::string& name)
{
    const auto a = static_cast<size_t>(FindName(averageConfigNames, name));
    if (a >= averageConfigs.size() || !ReadValueArray16(*this, name, averageConfigs[a]))
        return false;
    if (static_cast<int32_t>(a) == averageMapUnderEdit)
        state |= STATE_MOD_MAP_CHANGED;
    else
        CheckAverageMap(a);
    return true;
}

bool CSenInstance::ConversionMapRead(const std::string& name)
{
    const auto j = static_cast<size_t>(FindName(conversionMapNames, name));
    if (j >= conversionMaps.size() || !ReadValueArray16(*this, name, conversionMaps[j]))
        return false;
    CheckConversionMap(j);
    return true;
}

// While the host edits a map its working copy stands for the map; once the edit ends the map is
// read and checked again.
bool CSenInstance::ConversionMapEditRead(const std::string& name)
{
    const auto j = static_cast<size_t>(FindName(conversionMapNames, name));
    if (j >= conversionMaps.size() || j >= conversionMapEditMarks.size())
        return false;
    int32_t editing = 0;
    if (GetMapAltFlag(*this, name, editing) && editing != 0)
    {
        if (!ReadAltTable(*this, name, conversionMaps[j]))
            return false;
        conversionMapEditMarks[j] = 1;
        return true;
    }
    if (conversionMapEditMarks[j] != 1)
        return true;
    conversionMapEditMarks[j] = 0;
    if (!ReadValueArray16(*this, name, conversionMaps[j]))
        return false;
    CheckConversionMap(j);
    return true;
}

// The calculation or communication variable's text follows it into the measurement's
// description.
bool CSenInstance::VariableTextRead(const std::string& name)
{
    const auto m = static_cast<size_t>(variableMeasurements.at(name));
    const uint32_t kinds = ChannelKindOf(m) & (m < allowedChannelKinds.size() ? allowedChannelKinds[m] : 0);
    uint32_t textId = 0;
    if (kinds & KIND_CALCULATION)
        textId = IDS_FROM_CALCULATION;
    else if (kinds & KIND_NETWORK_SENSOR)
        textId = IDS_FROM_NETWORK_SENSOR;
    if (textId == 0 || m >= descriptionNames.size())
        return true;
    SetVariableText(*this, descriptionNames[m], LoadTextA(textId));
    std::string text;
    if (GetVariableTextEx(*this, name, text))
        WriteValueText(*this, descriptionNames[m], text);
    return true;
}

bool CSenInstance::MeasurementStateRead(const std::string& name)
{
    const auto m = static_cast<size_t>(FindName(measurementNames, name));
    int32_t flag = 0;
    if (m >= companionNames.size() || !GetStateFlag(*this, name, flag))
        return false;
    SetStateFlag(*this, companionNames[m], flag);
    return true;
}

void CSenInstance::Disconnected(const std::string& name)
{
    (void)name;
    if (!(state & STATE_LOADED) || !IsMachine())
        return;
    SendOnDisconnection(*this, companionTableName);
}
