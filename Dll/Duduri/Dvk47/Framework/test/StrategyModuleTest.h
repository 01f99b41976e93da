#pragma once

// The base of the strategy modules' test fixtures: a host session with one module loaded over a
// Calibset, the user lists the variable lists read, and the ways the tests open the module,
// script its dialogs and read its report.

#include "host/Testing.h"

#include <plat/Constants.h>
#include <plat/DialogDriver.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace host
{

class StrategyModuleTest : public HostTest
{
protected:
    // The module's report template and its list, as the module's resources name them.
    StrategyModuleTest(uint32_t reportTemplate, int reportList)
        : reportTemplate_(reportTemplate), reportList_(reportList)
    {
    }

    // Loads the library and names the configuration object its open export is given.
    Module& LoadModule(const std::string& library, std::string configuration)
    {
        configuration_ = std::move(configuration);
        module_ = &host.Load(library);
        return *module_;
    }

    // Every user list the variable lists read, with its class mask.
    void SetUserLists(const std::vector<std::pair<const char*, int32_t>>& lists)
    {
        for (const auto& [name, mask] : lists)
            host.calibset.userValues[name] = mask;
    }
    // The five standard user lists, all with the one mask.
    void SetStandardUserLists(int32_t mask)
    {
        for (const char* list :
             {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
            host.calibset.userValues[list] = mask;
    }

    // A scalar variable the variable lists may offer.
    Object& AddVariable(const std::string& name, int32_t id, int32_t classes, const std::string& title)
    {
        Object& object = host.calibset.Add(Object::Of(name, id, 0));
        object.attr10 = 1;
        object.categoryMask = classes;
        object.text = title;
        return object;
    }

    // Opens the configuration, then forgets what the open did.
    void Open(uint32_t index = 9)
    {
        module_->Open(index, configuration_);
        Forget();
    }

    void Forget()
    {
        host.log.Clear();
        host.user.messageBoxes.clear();
        host.user.dialogs.clear();
        host.user.helpPopups.clear();
    }

    // The next dialog, scripted with the dialog and the driver (HostTest's), or with the driver alone;
    // button 0 then leaves the ending to the step.
    using HostTest::Answer;
    void Answer(std::function<void(plat::DialogDriver&)> step, int button = plat::IDOK)
    {
        host.user.QueueDialog(
            [button, step](plat::DialogDriver& driver)
            {
                if (step)
                    step(driver);
                if (button != 0)
                    driver.Click(button);
            });
    }

    // The rows of the module's report, empty while none is open.
    std::vector<std::string> ReportRows() const { return HostTest::ReportRows(reportTemplate_, reportList_); }

    size_t Writes() const { return host.log.Count(ACT_WRITE_VALUE); }

    std::vector<uint16_t> Words(const std::string& name)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(name).value);
    }

    Module* module_ = nullptr;

private:
    uint32_t reportTemplate_;
    int reportList_;
    std::string configuration_;
};

} // namespace host
