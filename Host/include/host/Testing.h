#pragma once

// For module tests: a GoogleTest fixture holding a host session; each test ends by checking that
// no ownership rule was broken and no scripted step was left unused.

#include "host/Host.h"

#include <plat/Dialog.h>
#include <plat/DialogDriver.h>
#include <plat/ListView.h>
#include <plat/Text.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace host
{

class HostTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const std::string& problem : host.Finish())
            ADD_FAILURE() << problem;
    }

    // The texts of the message boxes the user saw, in order.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const auto& box : host.user.messageBoxes)
            texts.push_back(plat::WideToAnsi(box.request.text));
        return texts;
    }

    // The action names of the end-of-action requests, in order.
    std::vector<std::string> EndedActions() const
    {
        std::vector<std::string> names;
        for (const auto& request : host.log.Of(ACT_END_ACTION))
            names.push_back(request.name);
        return names;
    }

    // The objects the module wrote (ACT_WRITE_VALUE), in order.
    std::vector<std::string> Writes() const
    {
        std::vector<std::string> names;
        for (const auto& request : host.log.Of(ACT_WRITE_VALUE))
            names.push_back(request.name);
        return names;
    }

    // Forgets the requests, message boxes and dialogs seen so far.
    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
        host.user.dialogs.clear();
    }

    // The next modal dialog: step acts on it, then the user presses button.
    void Answer(int button, std::function<void(plat::Dialog&, plat::DialogDriver&)> step = {})
    {
        host.user.QueueDialog(
            [button, step](plat::DialogDriver& driver)
            {
                if (step)
                    step(*driver.Get(), driver);
                driver.Click(button);
            });
    }

    // The rows of the open error report of that template, as the user reads them.
    static std::vector<std::string> ReportRows(uint32_t templateId, int listId)
    {
        plat::Dialog* report = plat::FindOpenDialog(templateId);
        auto* list = report ? report->Find<plat::ListView>(listId) : nullptr;
        std::vector<std::string> rows;
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.push_back(plat::WideToAnsi(list->GetItemText(i, 0)));
        return rows;
    }

    Host host;
};

} // namespace host
