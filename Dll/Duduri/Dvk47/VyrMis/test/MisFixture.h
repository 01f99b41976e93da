#pragma once

// A host session with VyrMis loaded over a Calibset holding the cutoff item, and the ways the
// tests drive the actions and read what the host saw.

#include "CutoffDialog.h"
#include "MisInstance.h"

#include "host/Testing.h"

#include <plat/ComboBox.h>
#include <plat/Constants.h>
#include <plat/Dialog.h>
#include <plat/DialogDriver.h>
#include <plat/Text.h>

#include <functional>
#include <string>
#include <vector>

namespace mistest
{

using namespace host;

inline constexpr int32_t kClassOne = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kCutoffId = 0x500;
inline constexpr uint32_t kMachine = 9;

class MisTest : public host::HostTest
{
protected:
    using Step = std::function<void(plat::Dialog&, plat::DialogDriver&)>;

    void SetUp() override
    {
        mis = &host.Load("VyrMis");
        Object& cutoff = host.calibset.Add(Object::Of(CUTOFF_ITEM, kCutoffId, int32_t{1}));
        cutoff.flags = kClassOne;
    }

    void Connect(uint32_t index = kMachine) { host.calibset.Doc(static_cast<int32_t>(index)).connection = 1; }

    // The next dialog: `step` acts on it, then the user presses button (none: the step decides).
    void Answer(int button, Step step = {})
    {
        host.user.QueueDialog(
            [button, step](plat::DialogDriver& driver)
            {
                if (step)
                    step(*driver.Get(), driver);
                if (button)
                    driver.Click(button);
            });
    }

    size_t Writes(const std::string& name) const { return host.log.Of(ACT_WRITE_VALUE, name).size(); }
    int32_t StoredCutoff() { return std::get<int32_t>(host.calibset.At(CUTOFF_ITEM).value); }

    // The texts of a combo and its selected entry.
    static std::vector<std::wstring> Entries(plat::Dialog& dialog, int id)
    {
        auto& combo = *dialog.Find<plat::ComboBox>(id);
        std::vector<std::wstring> entries;
        for (int i = 0; i < combo.GetCount(); ++i)
            entries.push_back(combo.GetLBText(i));
        return entries;
    }
    static int Selected(plat::Dialog& dialog, int id) { return dialog.Find<plat::ComboBox>(id)->GetCurSel(); }

    host::Module* mis = nullptr;
};

} // namespace mistest
