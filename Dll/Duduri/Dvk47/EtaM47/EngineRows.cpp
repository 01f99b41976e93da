// The topics read from the engine table: cylinders and banks, ignition, injection.
#include "ConfigurationDialog.h"
#include "EtaInstance.h"
#include "StringIds.h"

#include "Framework/Tables/EngineTables.h"
#include "Framework/Text/TextLoad.h"

#include <array>
#include <string>

namespace
{

struct BitText
{
    uint16_t bit;
    uint32_t textId;
};

constexpr std::array<BitText, 3> kIgnitionTypes{{{0x1, 17410}, {0x2, 17411}, {0x4, 17412}}};

// In the order they are tested: semi-sequential, sequential, then direct, each for one rail,
// rail 1 to rail 2, rail 1 to rail 1+2 and rail 1+2 to rail 1+2.
constexpr std::array<BitText, 12> kInjectionTypes{{
    {0x0001, 17801},
    {0x0008, 17802},
    {0x0040, 17803},
    {0x0200, 17804},
    {0x0002, 17805},
    {0x0010, 17806},
    {0x0080, 17807},
    {0x0400, 17808},
    {0x0004, 17809},
    {0x0020, 17810},
    {0x0100, 17811},
    {0x0800, 17812},
}};

template <size_t N>
const BitText* FirstSet(const std::array<BitText, N>& texts, uint16_t word)
{
    for (const BitText& entry : texts)
        if (word & entry.bit)
            return &entry;
    return nullptr;
}

} // namespace

void CZorCalEtaDialog::AddEngineRows()
{
    std::vector<uint16_t> engine;
    if (!ReadExactTable(ENGINE_TABLE_NAME, ENGINE_TABLE_BYTES, engine))
        return;
    AddRow(LoadTextW(etam47::IDS_CYLINDERS), std::to_wstring(engine[ENG_CYLINDERS]));
    AddRow(LoadTextW(engine[ENG_TWO_BANKS] != 0 ? etam47::IDS_TWO_BANKS : etam47::IDS_ONE_BANK));
    AddBlankRow();
}

void CZorCalEtaDialog::AddIgnitionRows()
{
    std::vector<uint16_t> engine;
    if (!ReadExactTable(ENGINE_TABLE_NAME, ENGINE_TABLE_BYTES, engine))
        return;
    const BitText* type = FirstSet(kIgnitionTypes, engine[ENG_IGNITION]);
    AddRow(LoadTextW(etam47::IDS_IGNITION_TYPE), LoadTextW(type ? type->textId : etam47::IDS_UNKNOWN));
    AddBlankRow();
}

void CZorCalEtaDialog::AddInjectionRows()
{
    std::vector<uint16_t> engine;
    if (!ReadExactTable(ENGINE_TABLE_NAME, ENGINE_TABLE_BYTES, engine))
        return;
    const uint16_t injection = engine[ENG_INJECTION];
    if (const BitText* type = FirstSet(kInjectionTypes, injection))
        AddRow(LoadTextW(etam47::IDS_INJECTION_TYPE), LoadTextW(type->textId));
    else
        AddRow(LoadTextW(etam47::IDS_INJECTION_TYPE));
    AddRow(LoadTextW(etam47::IDS_INJECTOR_COMMAND),
           LoadTextW(injection & ENG_PEAK_HOLD_INJECTORS ? etam47::IDS_PEAK_AND_HOLD : etam47::IDS_ON_OFF));
    AddBlankRow();
}
