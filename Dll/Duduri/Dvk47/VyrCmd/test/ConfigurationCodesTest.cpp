#include "ConfigurationCodes.h"

#include <gtest/gtest.h>

#include <set>

using namespace vyrcmd;

namespace
{

uint32_t Prop(int property, uint32_t code, const CommandLimits& limits = {})
{
    return GetCommandConfigurationProperty(property, code, limits);
}

} // namespace

TEST(ConfigurationCodes, TableHoldsTheFiftySixCodesInOrderAndNoneOfTheGap)
{
    auto all = AllCodeDescriptors();
    ASSERT_EQ(all.size(), 56u);
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1].code, all[i].code);
    for (uint32_t code : {0x200Au, 0x200Bu, 0x200Cu, 0x0000u, 0x2819u})
    {
        EXPECT_EQ(FindCodeDescriptor(code), nullptr);
        for (int p = PROP_CAPABILITY_MASK; p <= PROP_MAP_FLAGS; ++p)
            EXPECT_EQ(Prop(p, code), 0u) << p;
    }
}

TEST(ConfigurationCodes, StringIdsFollowTheFullNameRule)
{
    struct Case
    {
        uint32_t code;
        uint32_t full, shortName, negShort, note, paired;
    };
    const Case cases[] = {
        {0x0001, 20002, 23002, 0, 25000, 0},         {0x1000, 20100, 23100, 0, 25100, 0},
        {0x1800, 20200, 23200, 24200, 25200, 22200}, {0x2808, 20408, 23408, 24408, 25408, 22408},
        {0x280C, 20412, 23412, 24412, 25412, 21408}, {0x2813, 20419, 23419, 24419, 25419, 21416},
        {0x3001, 20501, 23501, 0, 25501, 0},         {0x4800, 20800, 23800, 24800, 25800, 22800},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Prop(PROP_FULL_NAME, c.code), c.full) << std::hex << c.code;
        EXPECT_EQ(Prop(PROP_SHORT_NAME, c.code), c.shortName) << std::hex << c.code;
        EXPECT_EQ(Prop(PROP_NEGATIVE_SHORT_NAME, c.code), c.negShort) << std::hex << c.code;
        EXPECT_EQ(Prop(PROP_NOTE, c.code), c.note) << std::hex << c.code;
        EXPECT_EQ(Prop(PROP_NEGATIVE_NOTE, c.code), 26000u) << std::hex << c.code;
        EXPECT_EQ(Prop(PROP_PAIRED_FULL_NAME, c.code), c.paired) << std::hex << c.code;
    }
}

TEST(ConfigurationCodes, ParameterBoundsFollowTheInstanceLimits)
{
    CommandLimits limits;
    limits.minPrel = 11;
    limits.maxPrel = 9999;
    limits.minPsft = 12;
    limits.maxPsft = 999;
    limits.minPpit = 13;
    limits.maxPpit = 888;
    limits.minArel = 2;
    limits.maxArel = 7;
    limits.minSrel = 3;
    limits.maxSrel = 5;
    limits.maxSrelRead = 8;
    struct Case
    {
        uint32_t code, min, max;
    };
    for (const Case& c : {Case{0x1001, 0, 0}, Case{0x2000, 11, 9999}, Case{0x2001, 12, 999},
                          Case{0x2801, 13, 888}, Case{0x3001, 2, 7}, Case{0x4002, 3, 5}})
    {
        EXPECT_EQ(Prop(PROP_PARAMETER_MIN, c.code, limits), c.min) << std::hex << c.code;
        EXPECT_EQ(Prop(PROP_PARAMETER_MAX, c.code, limits), c.max) << std::hex << c.code;
    }
}

TEST(ConfigurationCodes, TwinPairsPointAtEachOther)
{
    for (const CodeDescriptor& d : AllCodeDescriptors())
    {
        if (d.role < ROLE_NEGATIVE_OPTIONAL)
            continue;
        EXPECT_EQ(TwinRole(d.partner), ROLE_POSITIVE) << std::hex << d.code;
        EXPECT_EQ(PartnerCode(d.partner), d.code) << std::hex << d.code;
    }
    EXPECT_EQ(Prop(PROP_CAPABILITY_MASK, 0x3001), 0x0800u);
    EXPECT_EQ(Prop(PROP_MULTIPLE_USE, 0x3001), 0u);
    EXPECT_EQ(Prop(PROP_MAP_FLAGS, 0x4000), 0x3u);
    EXPECT_EQ(Prop(PROP_MAP_FLAGS, 0x280B), 0x2000000u);
}
