#include "VitDisplays.h"

#include "StringIds.h"

#include "Framework/Text/TextLoad.h"

#include "plat/Format.h"

namespace
{

constexpr int32_t CENTRE = 0x8000;
constexpr int32_t NEVER = 0xFFFF;
constexpr int32_t DISABLED = 0;

// The change in hundredths: "%+7.3d" with a point before its last two digits, eight columns.
std::string VariationText(int32_t value)
{
    const auto change = static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(CENTRE));
    std::string text = plat::FormatA("%+7.3d", change);
    text.insert(text.end() - 2, '.');
    return text;
}

std::string TimeText(int32_t value)
{
    return plat::FormatA("% 5u.%0.2u", value / 100, value % 100);
}

} // namespace

std::string SpeedErrorTimeText(int32_t value, int32_t flag)
{
    if (flag != 0)
        return VariationText(value);
    return value == NEVER ? LoadTextA(IDS_NEVER) : TimeText(value);
}

std::string ModeErrorTimeText(int32_t value, int32_t flag)
{
    if (flag != 0)
        return VariationText(value);
    return value == DISABLED ? LoadTextA(IDS_DISABLED) : TimeText(value);
}

std::string OutputTimeText(int32_t value, int32_t flag)
{
    if (flag != 0)
        return VariationText(value);
    if (value == DISABLED)
        return LoadTextA(IDS_DISABLED);
    return value == NEVER ? LoadTextA(IDS_NEVER) : TimeText(value);
}
