// The load calculation topic: the load inputs and throttles, the turbos and the bang-bang.
#include "ConfigurationDialog.h"
#include "ConfigurationFacts.h"
#include "EtaInstance.h"
#include "StringIds.h"

#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include <array>
#include <span>

namespace
{

constexpr uint32_t kPressureCommands = 0x007;

// The first case whose masked bits match gives the text.
struct TurboCase
{
    uint32_t mask;
    uint32_t bits;
    uint32_t textId;
};

constexpr uint32_t kAll = 0xFFFFFFFF;

// Both banks' twin turbos, on the bits of both banks.
constexpr std::array<TurboCase, 4> kTwinTurbos{{
    {kAll, 0x333, 17342},
    {kAll, 0x303, 17341},
    {kAll, 0x033, 17334},
    {0, 0, 17333},
}};
// The base turbo of one bank beside a sequential one.
constexpr std::array<TurboCase, 7> kBaseTurbos{{
    {0x111, 0x111, 17344},
    {0x222, 0x222, 17344},
    {0x111, 0x101, 17343},
    {0x222, 0x202, 17343},
    {0x111, 0x011, 17336},
    {0x222, 0x022, 17336},
    {0, 0, 17335},
}};
// A single turbo, on all its bits.
constexpr std::array<TurboCase, 10> kSingleTurbos{{
    {kAll, 0x011, 17332},
    {kAll, 0x022, 17332},
    {kAll, 0x044, 17332},
    {kAll, 0x101, 17339},
    {kAll, 0x202, 17339},
    {kAll, 0x404, 17339},
    {kAll, 0x111, 17340},
    {kAll, 0x222, 17340},
    {kAll, 0x444, 17340},
    {0, 0, 17331},
}};
// The sequential turbo, on its own bits.
constexpr std::array<TurboCase, 4> kSequentialTurbos{{
    {kAll, 0x444, 17346},
    {kAll, 0x404, 17345},
    {kAll, 0x044, 17338},
    {0, 0, 17337},
}};

std::wstring TurboText(std::span<const TurboCase> cases, uint32_t bits)
{
    for (const TurboCase& c : cases)
        if ((bits & c.mask) == c.bits)
            return LoadTextW(c.textId);
    return {};
}

} // namespace

void CZorCalEtaDialog::AddLoadRows()
{
    const bool firstThrottle = etam47::HasCommandCode(instance, {0x2808});
    const bool secondThrottle = etam47::HasCommandCode(instance, {0x2809});
    std::wstring suffix;
    if (firstThrottle != secondThrottle)
        suffix = L" (" + LoadTextW(etam47::IDS_ONE_FLY_BY_WIRE) + L")";
    else if (firstThrottle)
        suffix = L" (" + LoadTextW(etam47::IDS_TWO_FLIES_BY_WIRE) + L")";
    else if (etam47::HasCommandCode(instance, {0x2807}))
        suffix = L" (" + LoadTextW(etam47::IDS_AIR_INTAKE_VALVE) + L")";

    uint32_t base = etam47::IDS_LOAD_THROTTLE;
    if (HasVariable(instance, "AFL_INTAKE_0"))
        base = etam47::IDS_LOAD_AIRFLOW;
    else if (HasVariable(instance, "PRS_INTAKE_0"))
        base = etam47::IDS_LOAD_PRESSURE;
    AddRow(LoadTextW(etam47::IDS_LOAD_CALCULATION), LoadTextW(base) + suffix);
    if (base != etam47::IDS_LOAD_THROTTLE)
        AddTurboRows(etam47::TurboConfiguration(instance));
    AddBlankRow();
}

void CZorCalEtaDialog::AddTurboRows(uint32_t turbos)
{
    switch (turbos & kPressureCommands)
    {
    case 0:
        AddRow(L"", LoadTextW(etam47::IDS_NOT_TURBO_CHARGED));
        return;
    case 3:
        AddRow(L"", TurboText(kTwinTurbos, turbos));
        break;
    case 7:
        AddRow(L"", TurboText(kTwinTurbos, turbos & 0x333));
        AddRow(L"", TurboText(kSequentialTurbos, turbos & 0x444));
        break;
    case 5:
    case 6:
        AddRow(L"", TurboText(kBaseTurbos, turbos));
        AddRow(L"", TurboText(kSequentialTurbos, turbos & 0x444));
        break;
    default:
        AddRow(L"", TurboText(kSingleTurbos, turbos));
        break;
    }
    if (!HasVariable(instance, "TIMMAX_BANG"))
        return;
    int32_t bangBang = 0;
    const bool enabled = ReadValueInt(instance, "TIMMAX_BANG", bangBang) && bangBang != 0;
    AddRow(L"", LoadTextW(enabled ? etam47::IDS_BANG_BANG_ENABLED : etam47::IDS_BANG_BANG_DISABLED));
}
