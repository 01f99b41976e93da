#include "SenInstance.h"

#include "ConfigurationTable.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

#include <algorithm>

using namespace vyrsen;

namespace
{

constexpr std::array<const char*, USER_LIST_COUNT> kUserListNames{
    "VALUSER_LSTSEL", "VALUSER_LSTSIC", "VALUSER_LSTSXC", "VALUSER_LSTSYC",
    "VALUSER_LSTPIL", "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC",
    "VALUSER_LSTRYC", "VALUSER_LSTAAN", "VALUSER_LSTARS", "VALUSER_LSTASP"};

// Full rights answer at most 4 to the question with 5; the conversion maps need at most 5.
constexpr int32_t FULL_RIGHTS_LEVEL = 4;
constexpr int32_t MAP_RIGHTS_LEVEL = 5;

int32_t HasRights(CModuleInstance& inst, int32_t highest)
{
    int32_t level = 5;
    return GetAccessLevel(inst, level) && level <= highest ? 1 : 0;
}

// The name of a present identifier: false when it names nothing.
bool NameOf(CModuleInstance& inst, uint32_t id, std::string& name)
{
    name.clear();
    return GetVariableNameById(inst, static_cast<int32_t>(id), name);
}

// An optional identifier: absent gives the empty name; present must name an object.
bool OptionalNameOf(CModuleInstance& inst, uint32_t id, std::string& name)
{
    name.clear();
    return IsAbsent(id) || NameOf(inst, id, name);
}

// The name is kept only when the host's attribute 12 of the object is non-zero.
bool IsKept(CModuleInstance& inst, const std::string& name)
{
    int32_t kept = 0;
    return !name.empty() && GetVarAttr12(inst, name, kept) && kept != 0;
}

} // namespace

bool CSenInstance::ReadUserLists()
{
    DestroyReports();
    ReadMachineName(*this);
    fullRights = HasRights(*this, FULL_RIGHTS_LEVEL);
    mapRights = HasRights(*this, MAP_RIGHTS_LEVEL);
    inputsTableCopy.clear();
    companionValues.clear();
    companionUnknown.clear();
    checkResult = CHECK_NOT_RECEIVED;
    conSendPending = 0;
    bankSendPending = 0;
    variableMeasurements.clear();
    for (size_t k = 0; k < USER_LIST_COUNT; ++k)
    {
        int32_t mask = 0;
        ReadUserValue(*this, kUserListNames[k], mask);
        userLists[k] = static_cast<uint32_t>(mask);
    }
    ReadUserValue(*this, "NBMAX_DNTVIT", maxTeeth);
    return std::all_of(userLists.begin(), userLists.end(), [](uint32_t mask) { return mask != 0; });
}

bool CSenInstance::ReadConfigurationTable(const std::string& name)
{
    EmptyLists();
    std::vector<uint32_t> table;
    if (!ReadValueArray32(*this, name, table))
        return false;
    const std::optional<size_t> count = ConfigRecordCount(table);
    if (!count || !ReadHeader(table) || !LoadRuleSets(table[HDR_RULE_TEXT_1], table[HDR_RULE_TEXT_2]))
        return false;
    for (size_t i = 0; i < *count; ++i)
    {
        if (!ReadRecord(&table[CONFIG_HEADER_WORDS + CONFIG_RECORD_WORDS * i]))
        {
            EmptyLists();
            return false;
        }
    }
    measurementCount = static_cast<int32_t>(*count);
    recordBase = 4 * measurementCount + 2;
    BuildCompanionValues();
    checkResult = CHECK_NOT_RECEIVED;
    return true;
}

bool CSenInstance::ReadHeader(const std::vector<uint32_t>& table)
{
    if (!NameOf(*this, table[HDR_INPUTS_TABLE], inputsTableName) ||
        !ReadValueArray16(*this, inputsTableName, inputsTable))
        return false;
    NameOf(*this, table[HDR_MEASUREMENT_INPUT_TABLE], measurementInputTableName);
    NameOf(*this, table[HDR_BANK_VALUE], bankValueName);
    return NameOf(*this, table[HDR_COMPANION_TABLE], companionTableName) &&
           ReadValueArray16(*this, companionTableName, companionTable) &&
           ReadChannelTable(static_cast<int32_t>(table[HDR_CHANNEL_TABLE]));
}

bool CSenInstance::ReadChannelTable(int32_t id)
{
    std::string name;
    std::vector<uint32_t> table;
    if (!GetVariableNameById(*this, id, name) || !ReadValueArray32(*this, name, table))
        return false;
    const size_t m = table.size();
    if (m < 2 || table[0] / 4 != m || (m - 1) % 2 != 0)
        return false;
    for (size_t k = 1; k + 1 < m; k += 2)
    {
        const uint32_t kind = ChannelKind(table[k]);
        std::string channelName;
        if (kind == 0 || !NameOf(*this, table[k + 1], channelName))
            return false;
        channelCodes.push_back(table[k]);
        channelKinds.push_back(kind);
        channelNames.push_back(channelName);
    }
    return true;
}

// The words of one record, in the order the rules want them read.
bool CSenInstance::ReadRecord(const uint32_t* w)
{
    std::string name;
    if (!OptionalNameOf(*this, w[REC_OPTIONAL_VARIABLE], name))
        return false;
    optionalVariableNames.push_back(IsKept(*this, name) ? name : std::string());

    if (!NameOf(*this, w[REC_COMPANION], name))
        return false;
    companionNames.push_back(name);

    conversionMaps.emplace_back();
    conversionMapResults.push_back(CHECK_NOT_RECEIVED);
    conversionMapEditMarks.push_back(0);
    name.clear();
    if (mapRights && !IsAbsent(w[REC_CONVERSION_MAP]) &&
        (!NameOf(*this, w[REC_CONVERSION_MAP], name) ||
         !ReadValueArray16(*this, name, conversionMaps.back())))
        return false;
    conversionMapNames.push_back(name);
    conversionMapIds.push_back(name.empty() ? -1 : static_cast<int32_t>(w[REC_CONVERSION_MAP]));

    if (!OptionalNameOf(*this, w[REC_RAW_VALUE], name))
        return false;
    const bool rawKept = IsKept(*this, name);
    rawValueNames.push_back(rawKept ? name : std::string());
    rawValueIds.push_back(rawKept ? static_cast<int32_t>(w[REC_RAW_VALUE]) : -1);

    if (!MeasurementFlagsValid(w[REC_FLAGS]))
        return false;
    measurementFlags.push_back(w[REC_FLAGS]);

    if (!OptionalNameOf(*this, w[REC_AVERAGE_MAP], name))
        return false;
    averageMapNames.push_back(IsKept(*this, name) ? name : std::string());

    averageConfigs.emplace_back();
    averageConfigResults.push_back(CHECK_NOT_RECEIVED);
    if (!OptionalNameOf(*this, w[REC_AVERAGE_CONFIG], name))
        return false;
    const bool averageKept = IsKept(*this, name);
    if (averageKept &&
        (averageMapNames.back().empty() || !ReadValueArray16(*this, name, averageConfigs.back())))
        return false;
    averageConfigNames.push_back(averageKept ? name : std::string());
    averageConfigIds.push_back(averageKept ? static_cast<int32_t>(w[REC_AVERAGE_CONFIG]) : -1);

    if (!OptionalNameOf(*this, w[REC_BANK_REFERENCE], name))
        return false;
    bankReferenceNames.push_back(name);
    bankReferenceIds.push_back(IsAbsent(w[REC_BANK_REFERENCE]) ? -1
                                                               : static_cast<int32_t>(w[REC_BANK_REFERENCE]));

    if (!NameOf(*this, w[REC_MEASUREMENT], name))
        return false;
    measurementNames.push_back(name);
    measurementIds.push_back(static_cast<int32_t>(w[REC_MEASUREMENT]));

    if (!AllowedKindsValid(w[REC_ALLOWED_KINDS]))
        return false;
    allowedChannelKinds.push_back(w[REC_ALLOWED_KINDS]);

    if (!NameOf(*this, w[REC_DESCRIPTION], name))
        return false;
    descriptionNames.push_back(name);
    return true;
}

// A companion variable that cannot be read is marked unknown rather than given a made-up value.
void CSenInstance::BuildCompanionValues()
{
    const size_t n = companionNames.size();
    companionValues.assign(1 + n, 0);
    companionUnknown.assign(n, false);
    companionValues[0] = static_cast<uint16_t>(2 * n + 2);
    for (size_t i = 0; i < n; ++i)
    {
        int32_t value = 0;
        if (ReadValueInt(*this, companionNames[i], value))
            companionValues[1 + i] = static_cast<uint16_t>(value);
        else
            companionUnknown[i] = true;
    }
}
