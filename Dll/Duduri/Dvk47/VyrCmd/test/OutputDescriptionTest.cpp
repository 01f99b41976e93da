#include "OutputDescription.h"

#include <gtest/gtest.h>

using namespace vyrcmd;

namespace
{

CommandRecord Record(uint16_t code, uint16_t mode, uint16_t parameter)
{
    return {40, 4, 7, 9, 11, 13, code, mode, 0, 0, 0, 0, 0, 0, 0, 0, parameter, 0, 0, 0};
}

OutputCapabilities Twin(uint32_t twin)
{
    OutputCapabilities caps;
    caps.twin = twin;
    return caps;
}

const TextLoaderA kIds = [](uint32_t id) { return "#" + std::to_string(id); };

struct Fixture
{
    std::vector<CommandRecord> records;
    std::vector<OutputCapabilities> caps;
    std::vector<int> results;

    std::string Describe(size_t i) const
    {
        std::vector<Output> outputs(records.size());
        for (size_t k = 0; k < outputs.size(); ++k)
        {
            outputs[k].record = records[k];
            outputs[k].caps = caps[k];
            outputs[k].checkResult = results[k];
        }
        return DescribeOutput(i, OutputsView{outputs}, kIds);
    }
};

} // namespace

TEST(OutputDescription, SingleOutputs)
{
    struct Case
    {
        CommandRecord record;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {Record(0x2000, 0x8001, 100), 0, "#20000\n"},
        {Record(0x0001, 0, 0), 1, "#20002\n"},
        {Record(0x2000, 0x8001, 100), 1, "#20300#18253 (100 Hz)\n#18250"},
        {Record(0x281F, 0x0800, 100), 1, "#0 (100 Hz)\n#18250"},
        {Record(0x3000, 0, 4), 1, "#20500 (4 Pls)\n#18252"},
        {Record(0x1000, 1, 0), 1, "#20100 (#18254)\n#18252"},
        {Record(0x1000, 0, 0), 1, "#20100 (#18255)\n#18252"},
        {Record(0x1001, 0x4001, 0), 1, "#20101#18253\n#18251"},
        {Record(0x1002, 0x0400, 0), 1, "#20102\n#18251"},
    };
    for (const Case& c : cases)
    {
        Fixture f{{c.record}, {Twin(NO_TWIN)}, {c.result}};
        EXPECT_EQ(f.Describe(0), c.text);
    }
}

TEST(OutputDescription, TwinPairsAreNamedAfterThePair)
{
    Fixture synchronous{{Record(0x2808, 0x8000, 100), Record(0x0001, 0, 0)}, {Twin(1), Twin(0)}, {1, 1}};
    EXPECT_EQ(synchronous.Describe(0), "#20408 (100 Hz)\n#18250");
    EXPECT_EQ(synchronous.Describe(1), "#22408");

    Fixture asynchronous{
        {Record(0x2808, 0x8000, 100), Record(0x280C, 0x8000, 100)}, {Twin(1), Twin(0)}, {1, 1}};
    EXPECT_EQ(asynchronous.Describe(0), "#21408 (100 Hz)\n#18250");
    EXPECT_EQ(asynchronous.Describe(1), "#20412");

    Fixture twinFailed = synchronous;
    twinFailed.results[0] = 0;
    EXPECT_EQ(twinFailed.Describe(1), "#20002\n");

    Fixture negativeAlone{{Record(0x280C, 0x8000, 100)}, {Twin(NO_TWIN)}, {1}};
    EXPECT_EQ(negativeAlone.Describe(0), "#20412 (100 Hz)\n#18250");
}

TEST(OutputDescription, ShortRecordNeverReadsPastItsEnd)
{
    Fixture f{{CommandRecord{6, 4, 7}}, {Twin(NO_TWIN)}, {1}};
    EXPECT_EQ(f.Describe(0), "#0 (#18255)\n#18252");
}
