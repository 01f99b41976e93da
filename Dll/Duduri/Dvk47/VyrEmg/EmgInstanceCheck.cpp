// The check: offline upgrade, presence and format, the rules, the tooth tables, the report.
#include "EmgInstance.h"

#include "StringIds.h"
#include "TableUpgrade.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/EngineTables.h"
#include "Framework/Tables/TableChecks.h"

#include <algorithm>

using vyremg::Fault;
using vyremg::Faults;
using vyremg::FlywheelPart;
using vyremg::Words;

namespace
{

constexpr size_t OLD_ENGINE_BYTES = 44;

constexpr EmgTable kFlywheelPartTables[vyremg::FLYWHEEL_PARTS] = {
    TABLE_FLYWHEEL, TABLE_TOOTH_INTERVAL, TABLE_TOOTH_ANGLE, TABLE_TOOTH_POSITION, TABLE_TOOTH_REFERENCE};

} // namespace

vyremg::Configuration CEmgInstance::Config() const
{
    return {tables[TABLE_ENGINE], tables[TABLE_FLYWHEEL], Caps()};
}

bool CEmgInstance::CheckHomogeneity()
{
    Faults faults;
    bool passed = true;
    if (!IsMachine())
    {
        UpgradeEngineTable();
        UpgradeFlywheelTable();
    }
    const EngineTable engine(tables[TABLE_ENGINE]);
    if (!TablesPresent())
    {
        passed = false;
    }
    else if (!CheckTableLength(tables[TABLE_FLYWHEEL], FLYWHEEL_BYTES) ||
             !CheckTableLength(tables[TABLE_ENGINE], ENGINE_TABLE_BYTES) ||
             engine.Word(ENG_FORMAT) != ENG_FORMAT_VALUE || engine.Word(2) != 25 || engine.Word(3) != 27 ||
             engine.Word(4) != 29 || engine.Word(5) != 31)
    {
        faults.push_back({IDS_LAYOUT_UNKNOWN});
        passed = false;
        checkResult = CHECK_FORMAT_UNKNOWN;
    }
    else if (std::any_of(tables.begin() + TABLE_TOOTH_INTERVAL, tables.end(),
                         [](const Words& t)
                         { return t.size() < 2 || static_cast<size_t>(t[0] >> 1) != t.size(); }))
    {
        faults.push_back({IDS_TOOTH_TABLES_GENERAL});
        passed = false;
        checkResult = CHECK_ERRORS;
    }
    else
    {
        const vyremg::Configuration config = Config();
        const vyremg::PhaseVerdict phases = vyremg::CheckEngineFlywheelPhases(config, faults);
        const bool tablesOk = !(phases.cylindersOk && phases.flywheelOk) || CheckToothTables(faults);
        const bool injectionOk = vyremg::CheckInjection(Config(), faults);
        const bool ignitionOk = vyremg::CheckIgnition(Config(), faults);
        passed = phases.passed && tablesOk && injectionOk && ignitionOk;
        checkResult = passed ? CHECK_OK : CHECK_ERRORS;
        if (passed)
        {
            SetErrorMark(*this, tableNames[TABLE_ENGINE], 0);
            vyremg::CheckRailScales(
                Config(), [this](uint32_t id) { return HasName(id); }, faults);
        }
    }
    if (checkResult == CHECK_ERRORS || checkResult == CHECK_FORMAT_UNKNOWN)
        SetErrorMark(*this, tableNames[TABLE_ENGINE], 1, true);
    PublishReport(faults);
    ComputeConfigMask();
    return passed;
}

// The offline data set's 44-byte engine table becomes today's; the written table is the copy.
void CEmgInstance::UpgradeEngineTable()
{
    const std::string& name = tableNames[TABLE_ENGINE];
    if (GetVariableClass(*this, name, false) == 0 ||
        !CheckTableLength(tables[TABLE_ENGINE], OLD_ENGINE_BYTES))
        return;
    const std::optional<Words> upgraded =
        vyremg::UpgradeEngineWords(tables[TABLE_ENGINE], [this](uint32_t id) { return HasName(id); });
    state |= STATE_ECHO_ENGINE;
    if (!WriteValueArray16(*this, name, *upgraded))
    {
        state &= ~STATE_ECHO_ENGINE;
        return;
    }
    tables[TABLE_ENGINE] = *upgraded;
}

void CEmgInstance::UpgradeFlywheelTable()
{
    const std::string& name = tableNames[TABLE_FLYWHEEL];
    if (GetVariableClass(*this, name, false) == 0)
        return;
    const std::optional<Words> upgraded = vyremg::UpgradeFlywheelWords(tables[TABLE_FLYWHEEL]);
    if (!upgraded)
        return;
    state |= STATE_ECHO_FLYWHEEL;
    if (!WriteValueArray16(*this, name, *upgraded))
    {
        state &= ~STATE_ECHO_FLYWHEEL;
        return;
    }
    tables[TABLE_FLYWHEEL] = *upgraded;
}

bool CEmgInstance::TablesPresent()
{
    for (size_t t = 0; t < TABLE_COUNT; ++t)
        if (GetVariableClass(*this, tableNames[t], t > TABLE_FLYWHEEL) == 0)
            return false;
    return true;
}

// The tooth tables and the flywheel's constants as the wheel and cylinders give them: rewritten
// in an offline data set, a fault on a machine.
bool CEmgInstance::CheckToothTables(Faults& faults)
{
    const vyremg::ToothTables stored{tables[TABLE_TOOTH_INTERVAL], tables[TABLE_TOOTH_ANGLE],
                                     tables[TABLE_TOOTH_POSITION], tables[TABLE_TOOTH_REFERENCE]};
    const vyremg::Regenerated made =
        vyremg::RegenerateFlywheel(tables[TABLE_ENGINE], tables[TABLE_FLYWHEEL], stored);
    if (made.differing.empty())
        return true;
    if (IsMachine())
    {
        faults.push_back({IDS_TOOTH_TABLES_WRONG});
        return false;
    }
    WriteRegenerated(made);
    return true;
}

void CEmgInstance::WriteRegenerated(const vyremg::Regenerated& made)
{
    state |= STATE_FLYWHEEL_WRITING;
    for (FlywheelPart part : made.differing)
    {
        const EmgTable table = kFlywheelPartTables[part];
        const Words& words = vyremg::PartOf(made, part);
        if (WriteValueArray16(*this, tableNames[table], words))
            tables[table] = words;
    }
    state &= ~STATE_FLYWHEEL_WRITING;
}

void CEmgInstance::PublishReport(const Faults& faults)
{
    std::wstring text;
    for (const Fault& fault : faults)
        text += L"\n" + vyremg::FaultText(fault);
    if (!text.empty())
        text.erase(0, 1);
    SetReportGeneralText(text);
}

bool CEmgInstance::HasName(uint32_t id)
{
    std::string name;
    return GetVariableNameById(*this, static_cast<int32_t>(id), name);
}

// SEN: the measurement list read again, the scale rules, then the check or its deferral.
bool CEmgInstance::MeasurementListChanged()
{
    if (!ReadMeasurementList())
        return false;
    ApplyScaleRules();
    if (CheckHeld())
    {
        state |= STATE_RECHECK_PENDING;
        if (IsMachine())
            sendFuelPending = true;
        return true;
    }
    const bool passed = CheckHomogeneity();
    if (passed)
        ApplyRuleItems();
    if (!IsMachine() || sendAllPending)
        return true;
    if (passed)
        SendFuelItems();
    else
        sendFuelPending = true;
    return true;
}
