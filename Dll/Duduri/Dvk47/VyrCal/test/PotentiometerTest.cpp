// The potentiometer dialog's OK: what it refuses, warns of and writes.

#include "CalFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace caltest
{
namespace
{

using ::testing::ElementsAre;

const std::string kNotRecorded =
    "Mini and maxi tension values have not been provided :\nClose throttle and record "
    "mini,\nOpen throttle and record maxi,\nThen Validate and exit";
const std::string kSpanRaw = "Mini and maxi tension values have to be different :\nClose throttle and record "
                             "mini,\nOpen throttle and record maxi,\nThen Validate and exit";
const std::string kSpanConverted = "Mini and maxi values are not enought different :\nthe precision of the "
                                   "calibrated value is small, the machine could not work properly";

using CalPotentiometer = CalTest;

TEST_F(CalPotentiometer, OkAsTheRecordedEndsAllow)
{
    struct Case
    {
        const char* what;
        std::vector<int32_t> readings; // mini, maxi; none: no reading arrives
        bool converted;
        bool unknownTable;
        std::vector<std::string> boxes;
        std::vector<uint16_t> written; // empty: nothing written, the dialog stays open
    };
    const std::vector<Case> cases{
        {"no reading", {}, false, false, {kNotRecorded}, {}},
        {"span 700 raw", {3200, 2500}, false, false, {kSpanRaw}, {}},
        {"span 700 converted",
         {3200, 2500},
         true,
         false,
         {kSpanConverted},
         {28, 1, 2, 0, 0, 0, 0, 0, 1000, 7, 2500, 3200, 1000, 0}},
        {"equal ends converted", {3000, 3000}, true, false, {kSpanConverted}, {}},
        {"400 and 4600",
         {400, 4600},
         false,
         false,
         {},
         {28, 1, 2, 0, 0, 0, 0, 0, 1000, 7, 400, 4600, 0, 1000}},
        {"a table of unknown shape",
         {4000, 300},
         false,
         true,
         {},
         {28, 1, 2, 0, 0, 0, 0, 0, 1000, 0, 300, 4000, 1000, 0}},
    };
    int32_t doc = kDoc;
    for (const Case& c : cases)
    {
        host.calibset.At("TAB_CNFSEN").value =
            InputsTable({c.converted ? kConvertedChannel : kRawChannel, kRawChannel, kRawChannel});
        host.calibset.At("TAB_CALPA0").value =
            Sized16(c.unknownTable ? std::vector<uint16_t>{1, 2} : CalBody());
        host.calibset.Doc(++doc).connection = 1;
        cal->Open(static_cast<uint32_t>(doc), "CNF_CAL");
        Forget();
        bool stillOpen = false;
        Dialog(
            [&](plat::DialogDriver& driver)
            {
                for (size_t k = 0; k < c.readings.size(); ++k)
                {
                    host.calibset.At("MES_PA0").value = c.readings[k];
                    cal->Call("VALSETPA0", static_cast<uint32_t>(doc), "MES_PA0");
                    driver.Click(k == 0 ? IDC_POT_RECORD_MINI : IDC_POT_RECORD_MAXI);
                }
                if (c.readings.empty())
                    driver.Click(IDC_POT_RECORD_MINI);
                driver.Click(plat::IDOK);
                stillOpen = driver.Open();
            },
            0);
        cal->Call("DEBSETPA0", static_cast<uint32_t>(doc), "TAB_CALPA0");
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
        EXPECT_EQ(stillOpen, c.written.empty()) << c.what;
        EXPECT_EQ(host.log.Count(ACT_WRITE_VALUE), c.written.empty() ? 0u : 1u) << c.what;
        if (c.written.empty())
            continue;
        EXPECT_EQ(TableOf("PA0"), c.written) << c.what;
    }
}

} // namespace
} // namespace caltest
