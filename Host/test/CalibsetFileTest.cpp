#include "host/CalibsetFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace host;
using ::testing::AllOf;
using ::testing::HasSubstr;

namespace
{

TEST(CalibsetFile, ReadsObjectsAndHostValues)
{
    Calibset set = ParseCalibset(R"({
        "host": {"version": "0x50001", "language": 1036, "userValues": {"VALUSER_LSTSEL": "0x10"},
                 "supItems": {"SUP_A": 2}, "actionTargets": {"DEB": "MAP"}, "textSlots": [3, 4],
                 "currentTextSlot": 4,
                 "documents": {"8": {"machineName": "BENCH", "connection": 1, "accessLevels": {"5": 6}}}},
        "open": {"VyrCmd": "TAB", "HostFixture": {"object": "TAB", "handshake": "HOSTFIX100", "suffix": "SETFIX"}},
        "show": {"VyrDisp": [{"call": "REGTIMBOB", "name": "N"}, {"display": "GEARPOS", "value": "0x8003", "flag": 1}]},
        "objects": [
            {"name": "TAB", "id": 5, "kind": "table", "value": {"table16": [1, 2]}, "flags": "0x80000000",
             "text": "Température", "range": [-1, 9], "textsA": ["a", "b"], "elementTexts": {"1,2": "cell"}},
            {"name": "MAP", "kind": "map", "value": {"bytes": [1, 2]}, "altFlag": true},
            {"name": "N", "value": -4},
            {"name": "T", "value": "text"}
        ]})",
                                 "inline");
    EXPECT_EQ(set.version, 0x50001);
    EXPECT_EQ(set.userValues.at("VALUSER_LSTSEL"), 0x10);
    EXPECT_EQ(set.supItems.at("SUP_A").value, 2);
    EXPECT_EQ(set.documents.at(8).machineName, "BENCH");
    EXPECT_EQ(set.documents.at(8).accessLevels.at(5), 6);
    EXPECT_EQ(set.libraries.at("HostFixture").first, "HOSTFIX100");
    EXPECT_EQ(set.openNames.at("VyrCmd"), "TAB");
    const std::vector<ShowStep>& show = set.shows.at("VyrDisp");
    ASSERT_EQ(show.size(), 2u);
    EXPECT_EQ(show[0].kind, ShowStep::Call);
    EXPECT_EQ(show[0].name, "N");
    EXPECT_EQ(show[1].kind, ShowStep::Display);
    EXPECT_EQ(show[1].exportName, "GEARPOS");
    EXPECT_EQ(show[1].value, 0x8003);
    EXPECT_EQ(show[1].flag, 1);
    const Object& table = *set.Find("TAB");
    EXPECT_EQ(table.kind, Kind::Table);
    EXPECT_EQ(std::get<std::vector<uint16_t>>(table.value), (std::vector<uint16_t>{6, 1, 2}));
    EXPECT_EQ(table.flags, static_cast<int32_t>(0x80000000));
    EXPECT_EQ(table.text, "Temp\xE9rature"); // the host's code page
    EXPECT_EQ(table.elementTexts.at(0x10002), "cell");
    EXPECT_EQ(set.Find("MAP")->kind, Kind::Map);
    EXPECT_TRUE(set.Find("MAP")->altFlag);
    EXPECT_EQ(std::get<int32_t>(set.Find("N")->value), -4);
    EXPECT_EQ(std::get<std::string>(set.Find("T")->value), "text");
}

TEST(CalibsetFile, MalformedFileNamesTheFileTheObjectAndTheField)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"objects": [{"name": "A", "value": {"words16": [70000]}}]})", "object 0 'A': field 'value'"},
        {R"({"objects": [{"name": "A", "kind": "cube"}]})", "object 0 'A': field 'kind'"},
        {R"({"objects": [{"name": "A"}, {"name": "B", "flagz": 1}]})",
         "object 1 'B': field 'flagz': unknown"},
        {R"({"objects": [{"name": "A"}, {"name": "A"}]})", "'A' appears twice"},
        {R"({"objects": [{"id": 1}]})", "object 0: field 'name': missing"},
        {R"({"objects": [{"name": "A", "range": [1]}]})", "field 'range'"},
        {R"({"objects": [{"name": "A", "text": "€"}]})", "field 'text': a text holds a character"},
        {R"({"host": {"documents": {"2000": {}}}})", "host: field 'documents'"},
        {R"({"host": {"version": "five"}})", "host: field 'version': expected a number"},
        {R"({"show": {"M": [{"open": "X"}]}})",
         "show 'M' step 0: field 'call': expected a call or a display"},
        {R"({"show": {"M": [{"display": "X", "name": "Y"}]}})", "show 'M' step 0: field 'name': unknown"},
        {R"({"objects": [{"name": "A", "id": 1.5}]})", "object 0 'A': field 'id': expected a whole number"},
        {R"({"objects": [{"name": "A", "id": 18446744073709551615}]})",
         "field 'id': number 18446744073709551615 out of range"},
        {R"({"objects": )", "not valid JSON"},
    };
    for (const auto& [text, error] : cases)
    {
        SCOPED_TRACE(text);
        try
        {
            ParseCalibset(text, "bad.json");
            ADD_FAILURE() << "accepted";
        }
        catch (const FileError& failure)
        {
            EXPECT_THAT(failure.what(), AllOf(HasSubstr("bad.json"), HasSubstr(error)));
        }
    }
}

TEST(CalibsetFile, MissingFileIsNamed)
{
    EXPECT_THROW(LoadCalibset("/nonexistent/set.json"), FileError);
}

} // namespace
