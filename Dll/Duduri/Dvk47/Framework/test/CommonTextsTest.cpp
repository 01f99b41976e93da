#include "Framework/Protocol/CommonTexts.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

std::map<uint32_t, std::wstring> Texts(const CommonTextForm& form)
{
    std::vector<std::pair<uint32_t, std::wstring>> strings;
    AddCommonTexts(strings, form);
    return {strings.begin(), strings.end()};
}

} // namespace

TEST(CommonTexts, DisplayModulesAndCalibrationModulesKeepTheirOwnIdsAndWording)
{
    const auto plain = Texts({});
    EXPECT_EQ(plain.at(17001), L"Action canceled\nPelmora internal error");
    EXPECT_EQ(plain.at(17010),
              L"This function can not be executed\nAn other action is running on this machine");
    EXPECT_FALSE(plain.contains(17007));

    const auto display = Texts({30000, L"calibration"});
    EXPECT_EQ(display.at(30006), L"Action canceled\nDll transfert error");
    EXPECT_EQ(display.at(30010),
              L"This function can not be executed\nAn other calibration is running on this machine");
    EXPECT_EQ(display.at(30013), L"Action aborted");
    EXPECT_FALSE(display.contains(17000));
}
