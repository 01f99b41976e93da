#include "CommandTexts.h"

#include "StringIds.h"

#include <algorithm>
#include <array>

namespace etam47
{
namespace
{

struct CommandText
{
    uint16_t code;
    uint32_t textId;
};

// The synchronous commands whose asynchronous form an output marks with another code.
struct AsynchronousForm
{
    uint16_t code;
    uint16_t marker;
    uint32_t textId;
};

constexpr std::array<CommandText, 48> kCommandTexts{{
    {0x1000, 20100}, {0x1001, 20101}, {0x1002, 20102}, {0x1800, 20200}, {0x2000, 20300}, {0x2001, 20301},
    {0x2002, 20302}, {0x2003, 20303}, {0x2004, 20304}, {0x2005, 20305}, {0x2006, 20306}, {0x2007, 20307},
    {0x2008, 20308}, {0x2009, 20309}, {0x200D, 20313}, {0x200E, 20314}, {0x200F, 20315}, {0x2010, 20316},
    {0x2011, 20317}, {0x2012, 20318}, {0x2013, 20319}, {0x2014, 20320}, {0x2015, 20321}, {0x2016, 20322},
    {0x2017, 20323}, {0x2018, 20324}, {0x2800, 20400}, {0x2801, 20401}, {0x2802, 20402}, {0x2803, 20403},
    {0x2804, 20404}, {0x2805, 20405}, {0x2806, 20406}, {0x2807, 20407}, {0x2808, 20408}, {0x2809, 20409},
    {0x280A, 20410}, {0x280B, 20411}, {0x2810, 20416}, {0x2811, 20417}, {0x2812, 20418}, {0x3000, 20500},
    {0x3001, 20501}, {0x3800, 20600}, {0x4000, 20700}, {0x4001, 20701}, {0x4002, 20702}, {0x4800, 20800},
}};

constexpr std::array<AsynchronousForm, 7> kAsynchronousForms{{
    {0x2808, 0x280C, 21408},
    {0x2809, 0x280D, 21409},
    {0x280A, 0x280E, 21410},
    {0x280B, 0x280F, 21411},
    {0x2810, 0x2813, 21416},
    {0x2811, 0x2814, 21417},
    {0x2812, 0x2815, 21418},
}};

} // namespace

uint32_t CommandTextId(uint16_t code, const std::set<uint16_t>& markers)
{
    for (const AsynchronousForm& form : kAsynchronousForms)
        if (form.code == code && markers.count(form.marker))
            return form.textId;
    const auto* found = std::find_if(kCommandTexts.begin(), kCommandTexts.end(),
                                     [code](const CommandText& entry) { return entry.code == code; });
    return found != kCommandTexts.end() ? found->textId : IDS_COMMAND_NOT_USED;
}

bool IsAsynchronousMarker(uint16_t code)
{
    return std::any_of(
        kAsynchronousForms.begin(), kAsynchronousForms.end(),
        [code](const AsynchronousForm& form) { return form.marker == code; });
}

} // namespace etam47
