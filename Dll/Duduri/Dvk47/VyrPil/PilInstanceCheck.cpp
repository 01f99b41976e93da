#include "PilInstance.h"

#include "PilReport.h"
#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/SlotLines.h"
#include "Framework/Tables/Bits.h"
#include "Framework/Text/TextLoad.h"

#include <algorithm>
#include <set>

using namespace vyrpil;

namespace
{

// The faults of a horizontal input without vertical input, by type.
constexpr std::pair<uint16_t, uint32_t> kGoalFaults[] = {
    {PILOT_AVERAGE, IDS_AVERAGE_WITHOUT_GOAL},
    {PILOT_DIFFERENTIAL, IDS_DIFFERENTIAL_WITHOUT_GOAL},
    {PILOT_MASK_ANY_SET, IDS_MASK_ANY_SET_WITHOUT_INPUT},
    {PILOT_MASK_ANY_RESET, IDS_MASK_ANY_RESET_WITHOUT_INPUT},
    {PILOT_MASK_ALL_SET, IDS_MASK_ALL_SET_WITHOUT_INPUT},
    {PILOT_MASK_ALL_RESET, IDS_MASK_ALL_RESET_WITHOUT_INPUT},
};

// The coordinate, differential, temporal and signed division types never memorise; every type
// but coordinate and signed division has no forced value.
constexpr uint16_t UNMEMORISED_TYPES = 0x0035;
constexpr uint16_t UNFORCED_TYPES = 0x03DE;

bool HasName(CModuleInstance& inst, uint32_t id)
{
    std::string name;
    return GetVariableNameById(inst, static_cast<int32_t>(id), name);
}

// The faults of a record of the known size: every test runs and adds its line.
std::vector<uint32_t> RecordFaults(CModuleInstance& inst, const std::vector<uint16_t>& r, uint16_t allowed)
{
    std::vector<uint32_t> faults;
    const uint16_t w = r[REC_CONFIGURATION];
    if (r[REC_MARK_1] != 2 || r[REC_MARK_2] != 6 || r[REC_MARK_3] != 8)
        faults.push_back(IDS_UNKNOWN_STRUCTURE);
    if (w & ~allowed)
        faults.push_back(IDS_UNKNOWN_TYPE);
    if (w & UNMEMORISED_TYPES && w & MEMORISATION_BITS)
        faults.push_back(IDS_UNKNOWN_TYPE);
    if (w & UNFORCED_TYPES && w & INIT_FORCED_VALUE)
        faults.push_back(IDS_UNKNOWN_TYPE);
    if ((w & MEMORISATION_BITS) == INIT_FORCE_MEMORISED)
        faults.push_back(IDS_UNKNOWN_TYPE);
    if (w & MASK_TYPES && w & MEMORISATION_BITS && (r[REC_FIRST_VALUE] > 1 || r[REC_SECOND_VALUE] > 1))
        faults.push_back(IDS_MEMORISATION_VALUE);
    const int types = CountBits16(w & CHOSEN_TYPE_BITS);
    if (types >= 2)
        faults.push_back(IDS_MANY_TYPES);
    if (types == 0 && w & INIT_BITS)
        faults.push_back(IDS_INIT_WITHOUT_TYPE);
    if (r[REC_VERTICAL_LOW])
    {
        if (!HasName(inst, VerticalInput(r)))
            faults.push_back(IDS_VERTICAL_UNKNOWN);
        if (w == 0)
            faults.push_back(IDS_VERTICAL_WITHOUT_TYPE);
    }
    if (!r[REC_VERTICAL_LOW] && r[REC_HORIZONTAL_LOW])
        for (const auto& [bit, text] : kGoalFaults)
            if (w & bit)
                faults.push_back(text);
    if (r[REC_HORIZONTAL_LOW])
    {
        if (!HasName(inst, HorizontalInput(r)))
            faults.push_back(IDS_HORIZONTAL_UNKNOWN);
        if (w == 0)
            faults.push_back(IDS_HORIZONTAL_WITHOUT_TYPE);
    }
    return faults;
}

} // namespace

int CPilInstance::CheckHomogeneity(size_t m)
{
    if (m >= ModuleCount() || m >= moduleStates.size())
        return 0;
    const std::string name = GetTableName(m);
    std::vector<std::wstring> lines;
    int result = 1;
    if (GetVariableClassStrict(*this, name) == 0)
    {
        result = 0;
        RemoveFromTypeLists(m);
    }
    else
    {
        const std::vector<uint16_t> record(RecordOf(m).begin(), RecordOf(m).end());
        if (!HasRecordShape(record))
        {
            lines.push_back(LoadTextW(IDS_RECORD_UNKNOWN));
            moduleStates[m] = CHECK_FORMAT_UNKNOWN;
            result = 0;
        }
        else
        {
            for (uint32_t fault : RecordFaults(*this, record, AllowedTypesOf(m)))
            {
                lines.push_back(LoadTextW(fault));
                moduleStates[m] = CHECK_ERRORS;
                result = 0;
            }
        }
        if (result == 1)
        {
            AddToTypeList(m);
            moduleStates[m] = CHECK_OK;
            SetErrorMark(*this, name, 0);
        }
        else
        {
            RemoveFromTypeLists(m);
        }
    }
    const int32_t state = ModuleState(m);
    if (state == CHECK_ERRORS || state == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, name, 1, true);
    LinkModuleMeasurements(m);
    PublishModule(m);
    WriteModuleText(m);
    if (conPending)
        SendModuleVariables();
    SetSlotText(static_cast<int>(m), lines);
    if (!TypeCountsOk())
        result = 0;
    return result;
}

int CPilInstance::CheckAllModules()
{
    int all = 1;
    for (size_t m = 0; m < ModuleCount(); ++m)
        if (!CheckHomogeneity(m))
            all = 0;
    return all;
}

bool CPilInstance::TypeCountsOk()
{
    std::vector<std::wstring> lines;
    for (size_t t = 1; t <= TYPE_COUNT; ++t)
    {
        size_t count = 0;
        const bool within = CheckTypeCount(CalculationTypes()[t - 1].bit, count);
        typeCountOk[t - 1] = within ? 1 : 0;
        if (within)
            continue;
        lines.push_back(LoadTextW(IDS_TOO_MANY_BEFORE) + LoadTextW(CalculationTypes()[t - 1].nameId) +
                        LoadTextW(IDS_TOO_MANY_COUNT) + std::to_wstring(count) +
                        LoadTextW(IDS_TOO_MANY_AFTER) + L" " + std::to_wstring(MaximumCount(limits, t)));
    }
    SetSlotText(REPORT_SLOT_GENERAL, lines);
    return lines.empty();
}

bool CPilInstance::CheckTypeCount(uint16_t typeBit, size_t& count) const
{
    count = 0;
    const size_t t = TypeNumber(typeBit);
    if (t == 0)
        return true;
    count = typeMembers[t - 1].size();
    return MaximumCount(limits, t) >= count;
}

bool CPilInstance::CanTakeType(uint16_t typeBit, size_t m, size_t& count) const
{
    count = 0;
    const size_t t = TypeNumber(typeBit);
    if (t == 0)
        return true;
    const std::vector<std::string>& members = typeMembers[t - 1];
    count = members.size();
    if (std::find(members.begin(), members.end(), GetTableName(m)) != members.end())
        return true;
    return count < MaximumCount(limits, t);
}

void CPilInstance::AddToTypeList(size_t m)
{
    const size_t t = TypeNumber(LowestTypeBit(RecordWord(RecordOf(m), REC_CONFIGURATION)));
    if (t == 0)
    {
        RemoveFromTypeLists(m);
        return;
    }
    const std::string name = GetTableName(m);
    std::vector<std::string>& members = typeMembers[t - 1];
    if (std::find(members.begin(), members.end(), name) != members.end())
        return;
    RemoveFromTypeLists(m);
    members.push_back(name);
}

void CPilInstance::RemoveFromTypeLists(size_t m)
{
    const std::string name = GetTableName(m);
    for (std::vector<std::string>& members : typeMembers)
        members.erase(std::remove(members.begin(), members.end(), name), members.end());
}

int CPilInstance::CheckOrder()
{
    const std::string name = orderTableName;
    if (GetVariableClassStrict(*this, name) == 0)
    {
        SetSlotText(REPORT_SLOT_ORDER, {});
        return 0;
    }
    if (!lastValidOrder.empty() && !IsMachine())
    {
        RepairOrderTable();
    }
    else
    {
        const size_t n = variableIds.size();
        if (orderTable.size() != n + 1 || orderTable[0] / 2 != orderTable.size())
        {
            SetSlotText(REPORT_SLOT_ORDER, {LoadTextW(IDS_ORDER_UNKNOWN)});
            orderState = CHECK_FORMAT_UNKNOWN;
            SetErrorMark(*this, name, 1, true);
            return 0;
        }
        lastValidOrder = orderTable;
    }
    std::vector<std::wstring> lines;
    const bool ok = OrderContentOk(lines);
    if (ok)
    {
        orderState = CHECK_OK;
        SetErrorMark(*this, name, 0);
    }
    else
    {
        orderState = CHECK_ERRORS;
        SetErrorMark(*this, name, 1, true);
    }
    SetSlotText(REPORT_SLOT_ORDER, lines);
    return ok ? 1 : 0;
}

bool CPilInstance::OrderContentOk(std::vector<std::wstring>& lines)
{
    const size_t n = variableIds.size();
    std::set<uint16_t> seen;
    for (size_t k = 1; k < orderTable.size(); ++k)
    {
        const uint16_t v = orderTable[k];
        if (v >= n)
        {
            lines.push_back(LoadTextW(IDS_ORDER_OUT_OF_LIMITS));
            return false;
        }
        if (!seen.insert(v).second)
        {
            lines.push_back(LoadTextW(IDS_ORDER_USED_TWICE));
            return false;
        }
    }
    return true;
}

void CPilInstance::RepairOrderTable()
{
    for (size_t k = 1; k < lastValidOrder.size(); ++k)
        lastValidOrder[k] = k < orderTable.size() ? orderTable[k] : static_cast<uint16_t>(k - 1);
    if (orderTable == lastValidOrder)
        return;
    orderTable = lastValidOrder;
    state |= STATE_ORDER_ECHO;
    // A write that failed sends no echo: the next notification is a change of the host's.
    if (!WriteValueArray16(*this, orderTableName, orderTable))
        state &= ~STATE_ORDER_ECHO;
}

void CPilInstance::SetSlotText(int slot, const std::vector<std::wstring>& lines)
{
    SetSlotLines(report.get(), slot, lines);
}
