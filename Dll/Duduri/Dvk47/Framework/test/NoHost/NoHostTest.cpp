// A module loaded by a program that exports no ACTIONDLL: every request fails as an internal
// error instead of calling through a null pointer, and the handshake answers {0, 0}.

#include "Framework/Host/HostAbi.h"

#include <plat/Constants.h>
#include <plat/Memory.h>
#include <plat/Text.h>
#include <plat/User.h>

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

class RecordingUser : public plat::User
{
public:
    int AnswerMessageBox(const plat::MessageBoxRequest& request) override
    {
        boxes.push_back(plat::WideToAnsi(request.text));
        return plat::IDOK;
    }
    void ActOnModal(plat::Dialog&) override {}
    void SeeHelpPopup(const plat::HelpPopupRequest&) override {}
    uint32_t PickMenuEntry(const plat::PopupMenuRequest&) override { return 0; }
    bool AnswerOpenLink(const std::wstring&) override { return false; }

    std::vector<std::string> boxes;
};

class NoHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plat::SetUser(&user);
        const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        library = dlopen((folder / "FixMod.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
    }

    void TearDown() override
    {
        if (library)
            dlclose(library);
        plat::SetUser(nullptr);
    }

    template <class F>
    F* Export(const char* name)
    {
        return reinterpret_cast<F*>(dlsym(library, name));
    }

    RecordingUser user;
    void* library = nullptr;
};

TEST_F(NoHost, HandshakeAnswersNothing)
{
    auto* handshake = Export<void HOST_CALL(HostBuffer*)>("FIXMOD100");
    ASSERT_NE(handshake, nullptr);
    HostBuffer buffer;
    handshake(&buffer);
    ASSERT_EQ(buffer.size, 8);
    int32_t answer[2] = {7, 7};
    std::memcpy(answer, buffer.data, sizeof answer);
    plat::HostFree(buffer.data);
    EXPECT_EQ(answer[0], 0);
    EXPECT_EQ(answer[1], 0);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(NoHost, OpenReportsInternalErrorsAndKeepsNoInstance)
{
    auto* open = Export<void HOST_CALL(uint32_t, const char*)>("RUNSETFIX");
    auto* display = Export<char * HOST_CALL(uint32_t, uint32_t, int32_t, int32_t)>("VALDISFIX");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(display, nullptr);
    open(9, "TAB");
    const std::string internal = "Machine\nAction canceled\nPelmora internal error";
    EXPECT_EQ(user.boxes, (std::vector<std::string>{internal, internal}));
    char* text = display(9, 1, 2, 0);
    EXPECT_STREQ(text, "        ");
    plat::HostFree(text);
}

} // namespace
