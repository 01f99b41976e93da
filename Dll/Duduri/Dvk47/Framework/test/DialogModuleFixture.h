#pragma once

// A stand-in module for the framework's dialogs: its own resource bundle made current, an
// application object whose host is a small scripted ACTIONDLL, one instance on document 0 and
// the scripted user of the host stand-in.

#include "Framework/Host/HostAbi.h"
#include "Framework/Host/RequestCodes.h"
#include "Framework/Protocol/ModuleApp.h"
#include "Framework/Protocol/ModuleInstance.h"

#include "host/ScriptedUser.h"

#include "plat/Memory.h"
#include "plat/ModuleState.h"
#include "plat/Resources.h"
#include "plat/User.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Answers the machine name, user values, object identifiers, descriptive texts, the FNC and SUP
// item queries and attribute 12 of the objects it knows; a request on a name in `failing` fails with
// HOST_ERR_DATA, one in `unterminated` answers a text without its zero byte, an identifier in `idOnce` is
// answered once only. Every other request fails.
class FakeHost
{
public:
    FakeHost() { current = this; }
    ~FakeHost() { current = nullptr; }

    static int32_t HOST_CALL ActionDll(int32_t, int32_t code, const char* name, HostBuffer* buffer)
    {
        return current ? current->Answer(code, name ? name : "", *buffer) : HOST_ERR_INTERNAL;
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, int32_t> userValues;
    std::map<std::string, int32_t> ids;
    std::map<std::string, int32_t> fncItems, supItems, attr12;
    std::set<std::string> idOnce;
    std::set<std::string> failing;
    std::set<std::string> unterminated;
    std::vector<std::pair<int32_t, std::string>> requests;

private:
    int32_t Answer(int32_t code, const std::string& name, HostBuffer& buffer)
    {
        requests.emplace_back(code, name);
        if (failing.count(name))
            return HOST_ERR_DATA;
        if (code == ACT_GET_MACHINE_NAME)
            return Reply("MACHINE", false, buffer);
        if (code == ACT_GET_VARIABLE_TEXT && texts.count(name))
            return Reply(texts.at(name), unterminated.count(name) > 0, buffer);
        if (code == ACT_READ_USER_VALUE && userValues.count(name))
            return Reply(userValues.at(name), buffer);
        if (code == ACT_QUERY_FNC_ITEM && fncItems.count(name))
            return Reply(fncItems.at(name), buffer);
        if (code == ACT_QUERY_SUP_ITEM && supItems.count(name))
            return Reply(supItems.at(name), buffer);
        if (code == ACT_GET_VAR_ATTR_12 && attr12.count(name))
            return Reply(attr12.at(name), buffer);
        if (code == ACT_GET_VARIABLE_ID && ids.count(name))
        {
            const int32_t id = ids.at(name);
            if (idOnce.count(name))
                ids.erase(name);
            return Reply(id, buffer);
        }
        return HOST_ERR_DATA;
    }

    static int32_t Reply(int32_t value, HostBuffer& buffer)
    {
        buffer.data = plat::HostAlloc(sizeof value);
        std::memcpy(buffer.data, &value, sizeof value);
        buffer.size = -1;
        return HOST_OK;
    }

    static int32_t Reply(const std::string& text, bool unterminated, HostBuffer& buffer)
    {
        const size_t size = text.size() + (unterminated ? 0 : 1);
        buffer.data = plat::HostAlloc(size);
        std::memcpy(buffer.data, text.c_str(), size);
        buffer.size = static_cast<int32_t>(size);
        return HOST_OK;
    }

    static inline FakeHost* current = nullptr;
};

class DialogFixture : public testing::Test
{
protected:
    struct App : CModuleApp
    {
        std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
        {
            return std::make_unique<CModuleInstance>(index, *this);
        }
    };

    explicit DialogFixture(plat::ResourceBundle resources)
        : bundle(std::move(resources)), state(&bundle, &bundle), scope(state)
    {
        app.InitInstance();
        app.actionDll = &FakeHost::ActionDll;
        plat::SetUser(&user);
    }
    ~DialogFixture() override
    {
        plat::SetUser(nullptr);
        EXPECT_TRUE(user.Unused().empty());
    }

    FakeHost host;
    host::ScriptedUser user;
    plat::ResourceBundle bundle;
    plat::ModuleState state;
    plat::ModuleScope scope;
    App app;
    CModuleInstance inst{0, app};
};
