#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/ValueList.h"

#include "plat/ParseInt.h"

bool ResolveValueItem(CModuleInstance& inst, const std::string& item, uint32_t& value)
{
    value = 0;
    if (const auto number = plat::ParseInt(item, plat::IntSyntax::DecimalOrHex))
    {
        value = static_cast<uint32_t>(*number);
        return true;
    }
    int32_t found = 0;
    if (ReadUserValue(inst, item, found))
    {
        value = static_cast<uint32_t>(found);
        return true;
    }
    if (!HasVariable(inst, item) || !GetVariableId(inst, item, found))
        return false;
    value = static_cast<uint32_t>(found);
    return true;
}

bool ParseValueList(std::string& token, CTokenCursor& cursor, CModuleInstance& inst, uint32_t& value)
{
    return ParseValueList(
        token, cursor,
        [&inst](const std::string& item, uint32_t& v) { return ResolveValueItem(inst, item, v); }, value);
}
