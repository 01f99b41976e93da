#include "PilInstance.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"

#include <array>

using namespace vyrpil;

namespace
{

// The module configuration table: a header of four words, then five words per module.
constexpr size_t HEADER_WORDS = 4;
constexpr size_t GROUP_WORDS = 5;
enum HeaderWord : size_t
{
    HDR_LIMITS = 1,
    HDR_ORDER = 2,
    HDR_INPUTS = 3,
};
enum GroupWord : size_t
{
    GRP_RECORD,
    GRP_MAP,
    GRP_VARIABLE,
    GRP_OBJECT,
    GRP_ALLOWED,
};

bool NameOf(CModuleInstance& inst, uint32_t id, std::string& name)
{
    name.clear();
    return GetVariableNameById(inst, static_cast<int32_t>(id), name);
}

bool ConfigurationShapeOk(const std::vector<uint32_t>& table)
{
    return table.size() == table[0] / 4 && table.size() > HEADER_WORDS &&
           (table.size() - HEADER_WORDS) % GROUP_WORDS == 0;
}

} // namespace

bool CPilInstance::ReadUserLists()
{
    DestroyReports();
    ReadMachineName(*this);
    int32_t level = 5;
    GetAccessLevel(*this, level);
    lastValidOrder.clear();
    conPending = 0;
    orderState = CHECK_NOT_RECEIVED;
    replacementLinks.clear();
    calculationLinks.clear();
    const std::array<std::pair<const char*, uint32_t*>, 4> lists{{{"VALUSER_LSTSEL", &lstSel},
                                                                  {"VALUSER_LSTRME", &lstRme},
                                                                  {"VALUSER_LSTRXC", &lstRxc},
                                                                  {"VALUSER_LSTRYC", &lstRyc}}};
    bool all = true;
    for (const auto& [name, mask] : lists)
    {
        int32_t value = 0;
        ReadUserValue(*this, name, value);
        *mask = static_cast<uint32_t>(value);
        all = all && value != 0;
    }
    return all;
}

bool CPilInstance::ReadConfigurationTable(const std::string& name)
{
    std::vector<uint32_t> table;
    if (!ReadValueArray32(*this, name, table) || table.empty() || !ConfigurationShapeOk(table))
        return false;
    const size_t n = (table.size() - HEADER_WORDS) / GROUP_WORDS;
    if (!NameOf(*this, table[HDR_INPUTS], inputTableName) ||
        !ReadValueArray16(*this, inputTableName, inputTable))
        return false;
    if (!NameOf(*this, table[HDR_ORDER], orderTableName) ||
        !ReadValueArray16(*this, orderTableName, orderTable))
        return false;
    std::string limitsName;
    std::vector<uint32_t> limitsTable;
    if (!NameOf(*this, table[HDR_LIMITS], limitsName) || !ReadValueArray32(*this, limitsName, limitsTable) ||
        !LimitsTableValid(limitsTable))
        return false;
    limits = LimitsWords(limitsTable);
    for (auto* names : {&recordNames, &mapNames, &variableNames, &objectNames, &replacedMeasurementNames})
        names->assign(n, std::string());
    for (size_t i = 0; i < n; ++i)
    {
        const std::span<const uint32_t> group(table.data() + HEADER_WORDS + GROUP_WORDS * i, GROUP_WORDS);
        if (!ReadModule(i, group))
        {
            EmptyModules();
            return false;
        }
    }
    orderState = CHECK_NOT_RECEIVED;
    typeCountOk.fill(0);
    return true;
}

bool CPilInstance::ReadModule(size_t i, std::span<const uint32_t> group)
{
    const uint32_t allowed = group[GRP_ALLOWED];
    allowedTypes.push_back({4, static_cast<uint16_t>(allowed & 0xFFFF)});
    if (allowed & ~ALLOWED_BITS || !(allowed & TYPE_BITS))
        return false;
    if (!NameOf(*this, group[GRP_OBJECT], objectNames[i]) ||
        !NameOf(*this, group[GRP_RECORD], recordNames[i]))
        return false;
    records.emplace_back();
    if (!ReadValueArray16(*this, recordNames[i], records.back()))
        return false;
    moduleStates.push_back(CHECK_NOT_RECEIVED);
    if (!NameOf(*this, group[GRP_MAP], mapNames[i]))
        return false;
    mapIds.push_back(group[GRP_MAP]);
    if (!NameOf(*this, group[GRP_VARIABLE], variableNames[i]))
        return false;
    variableIds.push_back(group[GRP_VARIABLE]);
    moduleFlags.push_back(0);
    return true;
}

bool CPilInstance::ReloadRecord(size_t m)
{
    return m < records.size() && m < recordNames.size() &&
           ReadValueArray16(*this, recordNames[m], records[m]);
}

bool CPilInstance::ReloadOrderTable()
{
    return ReadValueArray16(*this, orderTableName, orderTable);
}

bool CPilInstance::ReloadInputTable()
{
    return ReadValueArray16(*this, inputTableName, inputTable);
}
