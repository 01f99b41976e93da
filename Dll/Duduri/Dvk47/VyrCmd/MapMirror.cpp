#include "MapMirror.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Protocol/ModuleInstance.h"
#include "Framework/Tables/TableChecks.h"

using namespace vyrcmd;

void CMapMirror::Link(CModuleInstance& inst, size_t output, const std::string& secondMap,
                      const CommandRecord& record)
{
    linkedThisRound_ = true;
    if (output_ != static_cast<int32_t>(output))
    {
        output_ = static_cast<int32_t>(output);
        std::vector<uint16_t> map;
        if (ReadMap(inst, secondMap, map))
            Write(inst, mapName_, map);
        int32_t stateFlag = 0;
        if (GetStateFlag(inst, secondMap, stateFlag))
            SetStateFlag(inst, mapName_, stateFlag);
    }
    SetMapVerticalInput(inst, mapName_, ScaleInputOf(record, REC_SECOND_VERTICAL));
    SetMapHorizontalInput(inst, mapName_, ScaleInputOf(record, REC_SECOND_HORIZONTAL));
}

bool CMapMirror::Watches(const std::string& name, const std::string& linked) const
{
    return !linked.empty() && (name == mapName_ || name == linked);
}

bool CMapMirror::CopyMap(CModuleInstance& inst, const std::string& name, const std::string& linked)
{
    std::vector<uint16_t> map;
    if (!ReadMap(inst, name, map))
        return false;
    if (name != mapName_)
        return Write(inst, mapName_, map);
    if (Write(inst, linked, map) && inst.IsMachine())
        TransmitVariable(inst, linked);
    return true;
}

bool CMapMirror::CopyState(CModuleInstance& inst, const std::string& name) const
{
    int32_t stateFlag = 0;
    return GetStateFlag(inst, name, stateFlag) && SetStateFlag(inst, mapName_, stateFlag);
}

bool CMapMirror::ReadMap(CModuleInstance& inst, const std::string& name, std::vector<uint16_t>& map)
{
    return ReadValueArray16(inst, name, map) && CheckMapTable(map);
}

bool CMapMirror::Write(CModuleInstance& inst, const std::string& to, const std::vector<uint16_t>& map)
{
    inst.state |= echoBit_;
    if (WriteValueArray16(inst, to, map))
        return true;
    inst.state &= ~echoBit_;
    return false;
}
