#include "Framework/Can/CanInstance.h"

#include "Framework/Host/MapRequests.h"
#include "Framework/Host/VariableRequests.h"

#include "plat/Format.h"

namespace
{

constexpr int32_t NO_VARIATION = 0x8000;
// ACT_GET_VARIABLE_KIND of a map.
constexpr int32_t KIND_MAP = 2;

} // namespace

// A reception variable's value in decimal (a variation around 0x8000 with the flag), any other in
// hexadecimal; a map scaled by a reception variable alone stands for it.
std::string CCanInstance::ValueText(uint32_t item, int32_t value, int32_t flag)
{
    std::string name;
    GetVariableNameById(*this, static_cast<int32_t>(item), name);
    bool decimal = FindReceptionName(name) >= 0;
    int32_t kind = -1;
    if (!decimal && HasVariable(*this, name) && GetVariableKind(*this, name, kind) && kind == KIND_MAP)
    {
        const int32_t input = SingleScaleInput(*this, name);
        std::string inputName;
        decimal =
            input != -1 && GetVariableNameById(*this, input, inputName) && FindReceptionName(inputName) >= 0;
    }
    if (!decimal)
        return plat::FormatA("  0x%.4X", static_cast<uint32_t>(value));
    if (flag != 0)
        return plat::FormatA("%+8d", value - NO_VARIATION);
    return plat::FormatA("%8u", static_cast<uint32_t>(value));
}
