#include "plat/ModuleState.h"
#include "plat/Strings.h"
#include "plat/Version.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <string>

namespace
{

std::string BesideTheTest(const std::string& name)
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// Plays the part of a module: the test library loaded, with a module state of its own.
class ResourceLibrary : public testing::Test
{
protected:
    void SetUp() override
    {
        handle_ = dlopen(BesideTheTest("PlatTestLib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        auto entry = reinterpret_cast<const plat::ResourceBundle* (*)()>(dlsym(handle_, "PlatResources"));
        ASSERT_NE(entry, nullptr);
        state_ = std::make_unique<plat::ModuleState>(entry(), reinterpret_cast<const void*>(entry));
    }

    void TearDown() override
    {
        state_.reset();
        if (handle_)
            dlclose(handle_);
    }

    void* handle_ = nullptr;
    std::unique_ptr<plat::ModuleState> state_;
};

TEST_F(ResourceLibrary, ModuleStateKnowsTheLibraryFile)
{
    EXPECT_EQ(state_->Path(), BesideTheTest("PlatTestLib.so"));
}

TEST_F(ResourceLibrary, VersionInformationIsReadFromTheLibraryAtAPath)
{
    const std::optional<plat::VersionInfo> version = plat::ReadVersionInfo(state_->Path());
    ASSERT_TRUE(version);
    EXPECT_EQ(version->productVersionMS, 0x00020003u);
    EXPECT_EQ(version->productVersionLS, 0x00040005u);
    EXPECT_EQ(version->translations, std::vector<uint32_t>{0x04E40409});

    const std::optional<plat::VersionInfo> french = plat::ReadVersionInfo(BesideTheTest("PlatTestLibFRA.so"));
    ASSERT_TRUE(french);
    EXPECT_FALSE(french->productVersionLS);
    EXPECT_EQ(french->translations, std::vector<uint32_t>{0x04E4040C});
}

TEST_F(ResourceLibrary, FilesWithoutABundleHaveNoVersion)
{
    EXPECT_FALSE(plat::ReadVersionInfo(BesideTheTest("NoSuchLibrary.so")));
    EXPECT_FALSE(plat::ReadVersionInfo(BesideTheTest("libplatform.so")));
    EXPECT_FALSE(plat::ReadVersionInfo(""));
}

TEST_F(ResourceLibrary, ALoadedResourceLibraryReplacesTheTextsOfTheModule)
{
    plat::ModuleScope scope(*state_);
    EXPECT_EQ(plat::LoadString(100), L"Temperature in °C");

    const plat::ResourceBundle* french = state_->LoadResourceLibrary(BesideTheTest("PlatTestLibFRA.so"));
    ASSERT_NE(french, nullptr);
    state_->SetCurrentResources(french);
    EXPECT_EQ(plat::LoadString(100), L"Température en °C");
    EXPECT_EQ(plat::LoadString(101), L"");
    EXPECT_EQ(state_->OwnResources()->FindString(101)->size(), 7u);
}

TEST_F(ResourceLibrary, AMissingResourceLibraryOrOneWithoutBundleLoadsNothing)
{
    EXPECT_EQ(state_->LoadResourceLibrary(BesideTheTest("PlatTestLibDEU.so")), nullptr);
    EXPECT_EQ(state_->LoadResourceLibrary(BesideTheTest("libplatform.so")), nullptr);
    EXPECT_EQ(state_->LoadResourceLibrary(""), nullptr);
    EXPECT_EQ(state_->CurrentResources(), state_->OwnResources());
}

} // namespace
