// The import guard: between the host's begin and end of an import, what changed in the rail 0
// Differential and Integral maps and in their inputs is noted; at the end it is kept with a
// warning while fuel pressure management is validated, else put back.
#include "PmfInstance.h"

#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Constants.h"

namespace
{

constexpr size_t kInputWords[2] = {PMF_DIFFERENTIAL_INPUT, PMF_INTEGRAL_INPUT};
constexpr uint32_t kImportBits[2] = {IMPORT_DIFFERENTIAL, IMPORT_INTEGRAL};
constexpr size_t TABLE_WORDS = 8;

} // namespace

void CPmfInstance::BeginImport(const std::string& name)
{
    (void)name;
    if (state & STATE_LOADED)
        importFlags = IMPORT_RUNNING;
}

void CPmfInstance::OnPidMapChanged(const std::string& name)
{
    if (!(state & STATE_LOADED))
        return;
    if (!(importFlags & IMPORT_RUNNING))
    {
        ObjectChanged(name, WATCH_PID_MAPS);
        return;
    }
    for (size_t k = 0; k < 2; ++k)
        if (name == GuardedMapName(k))
            importFlags |= kImportBits[k];
}

void CPmfInstance::EndImport(const std::string& name)
{
    (void)name;
    if (!(state & STATE_LOADED) || !(importFlags & IMPORT_RUNNING))
        return;
    importFlags &= ~IMPORT_RUNNING;
    const bool validated = (configFlags & PMF_COMMAND) != 0;
    std::array<bool, 2> examine{(importFlags & IMPORT_DIFFERENTIAL) != 0,
                                (importFlags & IMPORT_INTEGRAL) != 0};
    if (importFlags & IMPORT_TABLE)
        EndImportOfInputs(validated, examine);
    EndImportOfMaps(validated, examine);
    // What the import left (or what was put back) is what the next import is compared with.
    savedFuelTable = table;
}

void CPmfInstance::EndImportOfInputs(bool validated, std::array<bool, 2>& examine)
{
    // A table of another layout holds no inputs; the check refuses its save.
    if (table.size() != TABLE_WORDS || savedFuelTable.size() != TABLE_WORDS)
        return;
    std::array<bool, 2> changed{};
    for (size_t k = 0; k < 2; ++k)
        changed[k] = PairInput(table, kInputWords[k]) != PairInput(savedFuelTable, kInputWords[k]);
    if (validated)
    {
        // A map changed together with its input is a pair the import brought whole.
        std::array<bool, 2> alone{};
        for (size_t k = 0; k < 2; ++k)
        {
            alone[k] = changed[k] && !examine[k];
            if (changed[k] && examine[k])
            {
                TakeMapAsSaved(k);
                examine[k] = false;
            }
        }
        ShowImportMessage(alone, IDS_DIFFERENTIAL_INPUT_KEPT, IDS_INTEGRAL_INPUT_KEPT, IDS_INPUTS_KEPT,
                          IDS_INPUTS_KEPT_END);
        return;
    }
    if (!changed[0] && !changed[1])
        return;
    std::vector<uint16_t> restored = table;
    for (size_t k = 0; k < 2; ++k)
        if (changed[k])
            for (size_t word : {kInputWords[k], kInputWords[k] + 1})
                restored[word] = savedFuelTable[word];
    if (!WriteValueArray16(*this, tableName, restored))
        return;
    table = restored;
    ShowImportMessage(changed, IDS_DIFFERENTIAL_INPUT_REFUSED, IDS_INTEGRAL_INPUT_REFUSED, IDS_INPUTS_REFUSED,
                      IDS_INPUTS_REFUSED_END);
}

void CPmfInstance::EndImportOfMaps(bool validated, const std::array<bool, 2>& examine)
{
    std::array<bool, 2> listed{};
    for (size_t k = 0; k < 2; ++k)
        listed[k] = examine[k] && JudgeMapChange(k, validated);
    if (validated)
        ShowImportMessage(listed, IDS_DIFFERENTIAL_MAP_KEPT, IDS_INTEGRAL_MAP_KEPT, IDS_MAPS_KEPT,
                          IDS_MAPS_KEPT_END);
    else
        ShowImportMessage(listed, IDS_DIFFERENTIAL_MAP_REFUSED, IDS_INTEGRAL_MAP_REFUSED, IDS_MAPS_REFUSED,
                          IDS_MAPS_REFUSED_END);
}

bool CPmfInstance::JudgeMapChange(size_t k, bool validated)
{
    std::vector<uint16_t> current;
    const bool read = ReadValueArray16(*this, GuardedMapName(k), current);
    std::vector<uint16_t>& saved = SavedMap(k);
    // A map that cannot be read counts as changed, but never becomes the saved copy.
    if (read && current == saved)
        return false;
    const size_t low = kInputWords[k];
    const bool engineSpeed = low < table.size() && table[low] != 0;
    if (!engineSpeed || validated)
    {
        if (read)
            saved = current;
        return engineSpeed;
    }
    return !saved.empty() && WriteValueArray16(*this, GuardedMapName(k), saved);
}

void CPmfInstance::TakeMapAsSaved(size_t k)
{
    std::vector<uint16_t> current;
    if (ReadValueArray16(*this, GuardedMapName(k), current))
        SavedMap(k) = current;
}

void CPmfInstance::ShowImportMessage(const std::array<bool, 2>& listed, uint32_t single0, uint32_t single1,
                                     uint32_t listStart, uint32_t listEnd)
{
    if (!listed[0] && !listed[1])
        return;
    std::wstring text;
    if (listed[0] && listed[1])
        text = LoadTextW(listStart) + L"\n" + LoadTextW(IDS_LIST_DIFFERENTIAL) + L"\n" +
               LoadTextW(IDS_LIST_INTEGRAL) + L"\n" + LoadTextW(listEnd);
    else
        text = LoadTextW(listed[0] ? single0 : single1);
    ShowMachineMessage(*this, L"\n" + text, plat::MB_OK | plat::MB_ICONWARNING);
}
