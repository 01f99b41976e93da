#include "PilFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vyrpil::test
{
namespace
{

const std::string kNothingCopied = "MACHINE\nNo data has been copied.\nNothing to paste.";

// A map of one column and one row holding that cell.
std::vector<uint16_t> Map(uint16_t cell)
{
    return host::Sized16({1, 1, 0, 0, 0, 0, 0, 0, 10, 20, cell});
}

class Paste : public VyrPilTest
{
protected:
    // Module 0's variable and map carry texts of their own and the map holds cell.
    void GiveTexts(size_t m, uint16_t cell)
    {
        host::Object& variable = host.calibset.At(VariableName(m));
        variable.textsA = {"Pilot pressure", "Pression pilote"};
        variable.textsB = {"", "bar"};
        host::Object& map = host.calibset.At(MapName(m));
        map.textsA = {"Pressure map"};
        map.textsB = {"kPa", "per rpm"};
        map.value = Map(cell);
    }
    // The open, without what it wrote.
    void OpenQuietly(int32_t index = 8)
    {
        Open(index);
        Forget();
    }
    void Copy(size_t m, int32_t index = 8) { Begin("COPSETPIL", ObjectName(m), index); }
    void PasteOnto(size_t m, int32_t index = 8) { Begin("COLSETPIL", ObjectName(m), index); }
};

TEST_F(Paste, BeforeAnyCopyIsRefused)
{
    BuildPastable({{.word = PILOT_COORDINATE}});
    OpenQuietly();
    PasteOnto(0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNothingCopied});
    EXPECT_EQ(EndedActions().size(), 1u);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Count(ACT_SET_TEXTS_A, VariableName(0)), 0u);
}

// The copy buffer belongs to the library: what one document copied pastes into another, whose
// scale inputs are found again by name.
TEST_F(Paste, CopyInOneDocumentPastesIntoAnother)
{
    const uint16_t word = PILOT_AVERAGE | INIT_MEMORISED;
    BuildPastable({{.word = word, .first = 12, .vertical = VAR_IN1, .horizontal = VAR_IN2},
                   {.word = PILOT_COORDINATE}});
    GiveTexts(0, 77);
    OpenQuietly(8);
    OpenQuietly(9);
    Copy(0, 8);
    host.calibset.At("VAR_IN1").id = 0x00120305;
    std::erase_if(host.calibset.objects, [](const host::Object& o) { return o.name == "VAR_IN2"; });
    PasteOnto(1, 9);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    const host::Object& variable = host.calibset.At(VariableName(1));
    EXPECT_EQ(variable.textsA, (std::vector<std::string>{"Pilot pressure", "Pression pilote"}));
    EXPECT_EQ(variable.textsB, (std::vector<std::string>{"", "bar"}));
    EXPECT_EQ(host.calibset.At(MapName(1)).textsA, std::vector<std::string>{"Pressure map"});
    EXPECT_EQ(host.calibset.At(MapName(1)).textsB, (std::vector<std::string>{"kPa", "per rpm"}));
    EXPECT_EQ(Words16(MapName(1)), Map(77));
    EXPECT_EQ(Words16(RecordName(1)), host::Sized16({2, 6, 8, word, 12, 0, 0x0305, 0x0012, 0, 0xFFFF}));
    EXPECT_EQ(EndedActions(), (std::vector<std::string>{"ACT_" + ObjectName(0), "ACT_" + ObjectName(1)}));
}

TEST_F(Paste, InputWithoutLowHalfIsNoInputWhateverItsHighHalf)
{
    BuildPastable({{.word = PILOT_COORDINATE}, {.word = PILOT_COORDINATE, .vertical = VAR_IN1}});
    OpenQuietly();
    // Re-read under a kept state (class 0): the copy takes the record as read.
    std::vector<uint16_t> record = Words16(RecordName(0));
    record[REC_VERTICAL_HIGH] = 0x0012;
    host.calibset.At(RecordName(0)).flags = 0;
    Change(RecordName(0), record);
    Copy(0);
    PasteOnto(1);
    const std::vector<uint16_t> pasted = Words16(RecordName(1));
    EXPECT_EQ(pasted[REC_VERTICAL_LOW], 0u);
    EXPECT_EQ(pasted[REC_VERTICAL_HIGH], 0xFFFFu);
}

TEST_F(Paste, OntoAnEqualModuleWritesOnlyTheTexts)
{
    BuildPastable({{.word = PILOT_COORDINATE}});
    GiveTexts(0, 5);
    OpenQuietly();
    Connect();
    Copy(0);
    PasteOnto(0);
    EXPECT_EQ(Count(ACT_SET_TEXTS_A, VariableName(0)) + Count(ACT_SET_TEXTS_B, VariableName(0)) +
                  Count(ACT_SET_TEXTS_A, MapName(0)) + Count(ACT_SET_TEXTS_B, MapName(0)),
              4u);
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(Transmitted().empty());
    EXPECT_EQ(EndedActions().size(), 2u);
}

TEST_F(Paste, CopyRefusedFromAModuleNotValidAndBufferLeftEmpty)
{
    BuildPastable({{.word = PILOT_COORDINATE}, {.word = 0x0003}, {.word = PILOT_COORDINATE}});
    host.calibset.At(RecordName(2)).flags = 0;
    OpenQuietly();
    Copy(1);
    Copy(2);
    Begin("COPSETPIL", kOrder);
    PasteOnto(0);
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{
                  "MACHINE\nCopy operation is not possible from an erroneous module",
                  "MACHINE\nCopy operation is not possible from a module not yet received from the machine",
                  "MACHINE\nCopy and Paste internal error.\nContact Orvane.", kNothingCopied}));
    EXPECT_EQ(EndedActions().size(), 4u);
    EXPECT_EQ(Count(ACT_GET_TEXTS_A, VariableName(1)) + Count(ACT_GET_TEXTS_A, VariableName(2)), 0u);
}

TEST_F(Paste, FailedCopyKeepsTheLastCopy)
{
    BuildPastable({{.word = PILOT_COORDINATE, .vertical = VAR_IN1},
                   {.word = PILOT_COORDINATE},
                   {.word = PILOT_COORDINATE}});
    OpenQuietly();
    Copy(0);
    host.faults.Fail(ACT_READ_VALUE, host::HOST_ERR_DATA, {MapName(1)});
    Copy(1);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1], "MACHINE\nCopy and Paste internal error.\nContact Orvane.");
    PasteOnto(2);
    EXPECT_EQ(Words16(RecordName(2)), Words16(RecordName(0)));
    EXPECT_EQ(EndedActions().size(), 3u);
}

// The written map goes to the machine only online, like a written record.
TEST_F(Paste, OnlyTheMapDifferingIsWrittenAndSentOnlyOnline)
{
    BuildPastable({{.word = PILOT_COORDINATE}, {.word = PILOT_COORDINATE}});
    for (int32_t index : {8, 3})
    {
        SCOPED_TRACE(index);
        GiveTexts(0, 40);
        host.calibset.At(MapName(1)).value = Map(41);
        Open(index);
        Connect(index);
        Copy(0, index);
        PasteOnto(1, index);
        EXPECT_EQ(Words16(MapName(1)), Map(40));
    }
    EXPECT_EQ(Count(ACT_WRITE_VALUE, MapName(1)), 2u);
    EXPECT_EQ(Count(ACT_WRITE_VALUE, RecordName(1)), 0u);
    EXPECT_EQ(Transmitted(), std::vector<std::string>{MapName(1)});
    EXPECT_EQ(EndedActions().size(), 4u);
}

TEST_F(Paste, MapTransmissionErrorEndsTheAction)
{
    BuildPastable({{.word = PILOT_COORDINATE}, {.word = PILOT_COORDINATE}});
    GiveTexts(0, 40);
    host.calibset.At(MapName(1)).transferError = 2;
    host.calibset.At(MapName(1)).transferErrorText = "Timeout";
    OpenQuietly();
    Connect();
    Copy(0);
    PasteOnto(1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "MACHINE\nModule 1\nFinal transmission error\nTimeout\nAction aborted"});
    EXPECT_EQ(EndedActions().size(), 2u);
}

TEST_F(Paste, FailedRecordWriteEndsTheActionOnceAndSendsNothing)
{
    BuildPastable({{.word = PILOT_COORDINATE, .vertical = VAR_IN1}, {.word = PILOT_COORDINATE}});
    GiveTexts(0, 40);
    OpenQuietly();
    Connect();
    Copy(0);
    host.faults.Fail(ACT_WRITE_VALUE, host::HOST_ERR_DATA, {RecordName(1)});
    PasteOnto(1);
    EXPECT_EQ(Writes(), (std::vector<std::string>{MapName(1), RecordName(1)}));
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Transmitted().empty());
    EXPECT_EQ(EndedActions().size(), 2u);
}

} // namespace
} // namespace vyrpil::test
