#include "plat/ModuleState.h"
#include "plat/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

namespace
{

plat::ResourceBundle WithStrings(std::vector<std::pair<uint32_t, std::wstring>> strings)
{
    plat::ResourceBundle bundle;
    bundle.strings = std::move(strings);
    return bundle;
}

const plat::ResourceBundle kEnglish = WithStrings({{1, L"Temperature"}, {2, L"°C"}});
const plat::ResourceBundle kFrench = WithStrings({{1, L"Température"}});
const plat::ResourceBundle kOther = WithStrings({{1, L"Other library"}});

TEST(ModuleState, StartsWithItsOwnBundleAndFindsItsFile)
{
    plat::ModuleState state(&kEnglish, reinterpret_cast<const void*>(&plat::CurrentModuleState));
    EXPECT_EQ(state.OwnResources(), &kEnglish);
    EXPECT_EQ(state.CurrentResources(), &kEnglish);
    EXPECT_TRUE(state.Path().ends_with("/libplatform.so")) << state.Path();
}

TEST(ModuleState, AStateOfTheProgramItselfNamesTheProgramFile)
{
    plat::ModuleState state(&kEnglish, reinterpret_cast<const void*>(&WithStrings));
    EXPECT_EQ(state.Path(), std::filesystem::read_symlink("/proc/self/exe").string());
}

TEST(ModuleState, TextsComeFromTheCurrentBundleOfTheInnermostScope)
{
    EXPECT_EQ(plat::CurrentModuleState(), nullptr);
    EXPECT_EQ(plat::LoadString(1), L"");

    plat::ModuleState state(&kEnglish, nullptr);
    plat::ModuleScope scope(state);
    EXPECT_EQ(plat::LoadString(1), L"Temperature");
    EXPECT_EQ(plat::LoadString(2), L"°C");
    EXPECT_EQ(plat::LoadString(3), L"");
    EXPECT_TRUE(plat::HasString(2));
    EXPECT_FALSE(plat::HasString(3));

    state.SetCurrentResources(&kFrench);
    EXPECT_EQ(plat::LoadString(1), L"Température");
    EXPECT_EQ(plat::LoadString(2), L"");
}

TEST(ModuleState, NestedScopesRestoreTheStateOfTheCaller)
{
    plat::ModuleState first(&kEnglish, nullptr);
    plat::ModuleState second(&kOther, nullptr);
    {
        plat::ModuleScope outer(first);
        {
            // A modal run of the first library calls back into the second, which calls the first.
            plat::ModuleScope callback(second);
            EXPECT_EQ(plat::LoadString(1), L"Other library");
            {
                plat::ModuleScope reentry(first);
                EXPECT_EQ(plat::CurrentModuleState(), &first);
            }
            EXPECT_EQ(plat::CurrentModuleState(), &second);
        }
        EXPECT_EQ(plat::CurrentModuleState(), &first);
        try
        {
            plat::ModuleScope failing(second);
            throw std::runtime_error("handler failed");
        }
        catch (const std::runtime_error&)
        {
        }
        EXPECT_EQ(plat::LoadString(1), L"Temperature");
    }
    EXPECT_EQ(plat::CurrentModuleState(), nullptr);
}

TEST(ModuleState, EachThreadHasItsOwnChainOfScopes)
{
    plat::ModuleState state(&kEnglish, nullptr);
    plat::ModuleScope scope(state);
    const plat::ModuleState* seen = &state;
    std::thread([&] { seen = plat::CurrentModuleState(); }).join();
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(plat::CurrentModuleState(), &state);
}

// The lookup is indexed on first use; the first entry of an id wins, and a table changed since
// is still read as it stands.
TEST(ResourceBundle, FindsTheFirstStringOfAnIdAsTheTableStands)
{
    plat::ResourceBundle bundle;
    bundle.strings = {{7, L"first"}, {8, L"other"}, {7, L"second"}};
    ASSERT_NE(bundle.FindString(7), nullptr);
    EXPECT_EQ(*bundle.FindString(7), L"first");
    EXPECT_EQ(bundle.FindString(9), nullptr);
    bundle.strings.push_back({9, L"added"});
    bundle.strings[1] = {10, L"renamed"};
    ASSERT_NE(bundle.FindString(9), nullptr);
    EXPECT_EQ(*bundle.FindString(9), L"added");
    bundle.strings[0] = {11, L"changed in place"};
    ASSERT_NE(bundle.FindString(11), nullptr);
    EXPECT_EQ(*bundle.FindString(11), L"changed in place");
    EXPECT_EQ(*bundle.FindString(7), L"second");
    EXPECT_EQ(bundle.FindString(8), nullptr);
}

namespace
{

int g_textsMade = 0;

void MakeTexts(plat::ResourceBundle::StringTable& table)
{
    ++g_textsMade;
    table.push_back({7, L"made"});
    table.push_back({12, L"made only"});
}

int g_dialogsMade = 0;

void MakeDialogs(std::vector<plat::DialogTemplate>& dialogs)
{
    ++g_dialogsMade;
    dialogs.push_back({.id = 1013, .caption = L"made"});
}

void MakeBinaries(std::vector<plat::BinaryResource>& binaries)
{
    binaries.push_back({"IMAGE", 1082, {1, 2, 3}});
}

} // namespace

// A library's texts may be made at their first use rather than at load; `strings` still come
// first and the texts are made once.
TEST(ResourceBundle, MakesItsTextsAtTheFirstLookupOnce)
{
    g_textsMade = 0;
    plat::ResourceBundle bundle{.strings = {{7, L"given"}}, .makeStrings = &MakeTexts};
    EXPECT_EQ(g_textsMade, 0);
    ASSERT_NE(bundle.FindString(12), nullptr);
    EXPECT_EQ(*bundle.FindString(12), L"made only");
    EXPECT_EQ(*bundle.FindString(7), L"given");
    EXPECT_EQ(bundle.FindString(13), nullptr);
    EXPECT_EQ(g_textsMade, 1);
}

// Dialogs and binaries too: a library needs them only once it shows a dialog.
TEST(ResourceBundle, MakesItsDialogsAndBinariesAtTheFirstLookupOnce)
{
    g_dialogsMade = 0;
    plat::ResourceBundle bundle{.dialogs = {{.id = 1012, .caption = L"given"}},
                                .makeDialogs = &MakeDialogs,
                                .makeBinaries = &MakeBinaries};
    EXPECT_EQ(g_dialogsMade, 0);
    ASSERT_NE(bundle.FindDialog(1013), nullptr);
    EXPECT_EQ(bundle.FindDialog(1013)->caption, L"made");
    ASSERT_NE(bundle.FindDialog(1012), nullptr);
    EXPECT_EQ(bundle.FindDialog(1012)->caption, L"given");
    EXPECT_EQ(bundle.FindDialog(1014), nullptr);
    EXPECT_EQ(g_dialogsMade, 1);
    ASSERT_NE(bundle.FindBinary("IMAGE", 1082), nullptr);
    EXPECT_EQ(bundle.FindBinary("IMAGE", 1082)->bytes.size(), 3u);
}

TEST(ResourceBundle, FindsBinariesByTypeAndId)
{
    plat::ResourceBundle bundle;
    bundle.binaries = {{"IMAGE", 1082, {1, 2}}, {"DATA", 1083, {3}}};
    ASSERT_NE(bundle.FindBinary("IMAGE", 1082), nullptr);
    EXPECT_EQ(bundle.FindBinary("IMAGE", 1082)->bytes.size(), 2u);
    EXPECT_EQ(bundle.FindBinary("IMAGE", 1083), nullptr);
    EXPECT_EQ(bundle.FindDialog(1), nullptr);
}

} // namespace
