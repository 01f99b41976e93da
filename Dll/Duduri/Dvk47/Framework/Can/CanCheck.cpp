#include "Framework/Can/CanInstance.h"
#include "Framework/Can/CanTables.h"
#include "Framework/Can/CanTexts.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/Report.h"
#include "Framework/Tables/Bits.h"
#include "Framework/Text/TextLoad.h"

namespace
{

constexpr uint16_t MIN_EMISSION_PERIOD = 10;

} // namespace

void CCanInstance::CheckHomogeneity()
{
    if (GetVariableClass(*this, tableName, false) == 0)
    {
        ReportText(REPORT_SLOT_GENERAL, std::wstring());
        return;
    }
    // The first check of a load, every check of a machine's table and those during the setting
    // report; the others repair what a foreign change broke.
    const bool reported = validatedTable.empty() || IsMachine() || (state & STATE_ACTION_RUNNING);
    const Verdict verdict = reported ? CheckFrameTable() : RepairFrameTable();
    if (verdict.ok && verdict.valid)
    {
        checkResult = CHECK_OK;
        SetErrorMark(*this, tableName, 0);
    }
    else
    {
        checkResult = verdict.ok ? CHECK_ERRORS : CHECK_FORMAT_UNKNOWN;
        SetErrorMark(*this, tableName, 1, true);
        usedReceptionIds.clear();
    }
    if (checkResult == CHECK_OK && sendPending)
        SendUsedReceptionVariables();
    MarkUsedPairs();
}

CCanInstance::Verdict CCanInstance::CheckFrameTable()
{
    usedReceptionIds.clear();
    const FrameTableLayout layout = LayoutOf(table);
    uint32_t fault = 0;
    if (table.size() < 2 || table.size() < layout.directory + 4)
        fault = IDS_CAN_NOT_KNOWN;
    else if (layout.maskType != BusHeaderWordOf(busHeader, BUS_MASK_TYPE))
        fault = IDS_CAN_MASK_TYPE;
    else if (!layout.complete)
        fault = IDS_CAN_NOT_KNOWN;
    else if (layout.receptions > BusHeaderWordOf(busHeader, BUS_MAX_FRAMES))
        fault = IDS_CAN_MASKS_UNKNOWN;
    else if ((layout.busType & ~BusHeaderWordOf(busHeader, BUS_CAPABILITY)) != 0)
        fault = IDS_CAN_NOT_KNOWN;
    else if (CountBits16(layout.busType) > 1)
        fault = IDS_CAN_MANY_BUSES;
    if (fault)
    {
        ReportText(REPORT_SLOT_GENERAL, LoadTextW(fault));
        return {false, false};
    }
    ReportText(REPORT_SLOT_GENERAL, std::wstring());
    Verdict verdict;
    WalkFrames(verdict, true);
    if (!verdict.ok)
        return verdict;
    validatedTable = table;
    return verdict;
}

CCanInstance::Verdict CCanInstance::RepairFrameTable()
{
    usedReceptionIds.clear();
    const FrameTableLayout layout = LayoutOf(table);
    Verdict verdict;
    verdict.ok = layout.complete && (layout.maskType & ~MASK_TYPE_BITS) == 0 &&
                 (layout.busType & ~BusHeaderWordOf(busHeader, BUS_CAPABILITY)) == 0 &&
                 CountBits16(layout.busType) <= 1;
    if (verdict.ok)
        WalkFrames(verdict, false);
    if (verdict.ok)
    {
        ReportText(REPORT_SLOT_GENERAL, verdict.valid ? std::wstring() : LoadTextW(IDS_CAN_MODIFIED));
        validatedTable = table;
        return verdict;
    }
    table = EmptyConfiguration(BusHeaderWordOf(busHeader, BUS_MASK_TYPE));
    validatedTable = table;
    state |= STATE_SKIP_ECHO;
    // No echo follows a write that failed.
    if (!WriteValueArray16(*this, tableName, table))
        state &= ~STATE_SKIP_ECHO;
    ReportText(REPORT_SLOT_GENERAL, LoadTextW(IDS_CAN_CANCELLED));
    usedReceptionIds.clear();
    return {};
}

// The frames one after the other; a structure fault ends the walk (its frame's text shown), a
// content fault only marks the table not valid. Without `reported` nothing is shown.
void CCanInstance::WalkFrames(Verdict& verdict, bool reported)
{
    const FrameTableLayout layout = LayoutOf(table);
    const size_t maxFrames = BusHeaderWordOf(busHeader, BUS_MAX_FRAMES);
    size_t x = layout.firstFrame;
    size_t receptions = 0;
    size_t k = 0;
    for (uint32_t i = 0; verdict.ok && x < table.size(); ++i)
    {
        std::vector<uint32_t> lines;
        const auto fault = [&](uint32_t id, bool structure)
        {
            lines.push_back(id);
            (structure ? verdict.ok : verdict.valid) = false;
            return structure;
        };
        const auto frameDone = [&]
        {
            if (reported)
                ReportText(static_cast<int>(i), lines);
        };
        if (table.size() < x + FRAME_HEADER_WORDS)
        {
            fault(IDS_CAN_NOT_KNOWN, true);
            frameDone();
            break;
        }
        const uint32_t id = FrameId(table, x);
        const bool emission = (id & ID_EMISSION) != 0;
        const uint16_t period = table[x + FRAME_PERIOD];
        const size_t n = table[x + FRAME_SLOTS];
        bool broken = false;
        if (!emission && (++receptions > layout.receptions ||
                          (id & ~ID_EMISSION) != ReceptionIdAt(table, layout, receptions - 1)))
            broken = fault(IDS_CAN_MASKS_RECEPTION, true);
        if (!broken && i >= maxFrames)
            fault(IDS_CAN_TOO_MANY_FRAMES, false);
        if (!broken &&
            (emission ? period < MIN_EMISSION_PERIOD : period >= 1 && period < MIN_EMISSION_PERIOD))
            fault(IDS_CAN_PERIOD, false);
        if (!broken && (n > MAX_SLOTS || table.size() < x + FRAME_HEADER_WORDS + SLOT_WORDS * n))
            broken = fault(IDS_CAN_NOT_KNOWN, true);
        if (!broken && !IdentifierInRange(id))
            broken = fault(IDS_CAN_IDENTIFIER, true);
        for (size_t s = 0; !broken && s < n; ++s)
        {
            const size_t w = x + FRAME_HEADER_WORDS + SLOT_WORDS * s;
            if (table[w + SLOT_NUMBER] != 0)
            {
                if (k >= layout.directory || table[2 + k] != w - 1)
                {
                    broken = fault(IDS_CAN_NOT_KNOWN, true);
                    break;
                }
                ++k;
            }
            const uint32_t content = CheckSlot(w, emission);
            if (content)
                fault(content, false);
            const uint16_t positions = table[w + SLOT_POSITIONS];
            const auto usable = [](uint16_t byte) { return byte <= 7 || byte == NO_BYTE; };
            if (!usable(LowByte(positions)) || !usable(HighByte(positions)))
                broken = fault(IDS_CAN_POSITION, true);
        }
        frameDone();
        if (broken)
            break;
        x += FRAME_HEADER_WORDS + SLOT_WORDS * n;
    }
    if (verdict.ok && receptions != layout.receptions)
    {
        if (reported)
            ReportText(REPORT_SLOT_GENERAL, LoadTextW(IDS_CAN_MASKS_UNKNOWN));
        verdict.ok = false;
    }
}

// The slot's variable: 0 when it is sound, else the finding.
uint32_t CCanInstance::CheckSlot(size_t w, bool emission)
{
    const uint16_t number = table[w + SLOT_NUMBER];
    const uint16_t kind = table[w + SLOT_KIND];
    const uint32_t id = static_cast<uint32_t>(kind) << 16 | number;
    if (emission)
    {
        if (IsEmissionKind(kind))
            return EmissionVariableKnown(id) ? 0u : IDS_CAN_NO_VARIABLE;
        return kind == NO_KIND && number == 0 ? 0u : IDS_CAN_NO_KIND;
    }
    if (number == 0)
        return kind == NO_KIND ? 0u : IDS_CAN_NO_VARIABLE;
    if (!ReceptionVariableKnown(id))
        return IDS_CAN_NO_VARIABLE;
    usedReceptionIds.insert(id);
    return 0;
}

bool CCanInstance::EmissionVariableKnown(uint32_t id)
{
    std::string name;
    int32_t mask = 0;
    return GetVariableNameById(*this, static_cast<int32_t>(id), name) && GetCategoryMask(*this, name, mask) &&
           IsEmissionClass(mask);
}

bool CCanInstance::ReceptionVariableKnown(uint32_t id)
{
    std::string name;
    return GetVariableNameById(*this, static_cast<int32_t>(id), name) && FindReceptionName(name) >= 0;
}

void CCanInstance::MarkUsedPairs()
{
    for (size_t i = 0; i < receptionIds.size(); ++i)
    {
        const int32_t used = usedReceptionIds.count(receptionIds[i]) ? 1 : 0;
        SetActiveFlag(*this, GetReceptionName(i), used);
        if (i < valueNames.size())
            SetActiveFlag(*this, valueNames[i], used);
    }
}

void CCanInstance::ReportText(int slot, const std::vector<uint32_t>& lines)
{
    std::wstring text;
    for (const uint32_t line : lines)
        text += (text.empty() ? L"" : L"\n") + LoadTextW(line);
    ReportText(slot, text);
}
