#pragma once

// The edit dialogs as a person meets them: an action begun through the host, a scripted step on
// the dialog it opens, and what the controls show.

#include "CmdFixture.h"

#include <host/ControlViews.h>

#include <plat/Button.h>
#include <plat/ComboBox.h>
#include <plat/DialogDriver.h>

#include <functional>
#include <string>
#include <vector>

namespace vyrcmd::test
{

using host::ComboView;
using host::ViewCombo;

inline std::wstring SelectedText(plat::Dialog& dialog, int id)
{
    const ComboView view = ViewCombo(dialog, id);
    return view.selected >= 0 ? view.entries[static_cast<size_t>(view.selected)] : std::wstring();
}

inline int IndexOf(plat::Dialog& dialog, int comboId, const std::wstring& text)
{
    const ComboView view = ViewCombo(dialog, comboId);
    for (size_t i = 0; i < view.entries.size(); ++i)
        if (view.entries[i] == text)
            return static_cast<int>(i);
    return -1;
}

inline bool Shown(plat::Dialog& dialog, int id)
{
    plat::Window* control = dialog.GetDlgItem(id);
    return control && control->IsWindowVisible();
}

inline bool Checked(plat::Dialog& dialog, int id)
{
    auto* box = dialog.Find<plat::Button>(id);
    return box && box->GetCheck() != 0;
}

class DialogTest : public VyrCmdTest
{
protected:
    using Step = std::function<void(plat::Dialog&, plat::DialogDriver&)>;

    // Distinct classes per user list, so that offered and protected classes can be told apart.
    static constexpr int32_t kSel = 0x01, kSxc = 0x02, kSyc = 0x04, kPil = 0x08, kPid = 0x10, kRme = 0x20,
                             kRxc = 0x40, kRyc = 0x80;

    void SetUp() override
    {
        VyrCmdTest::SetUp();
        auto& values = host.calibset.userValues;
        values["VALUSER_LSTSEL"] = kSel;
        values["VALUSER_LSTSXC"] = kSxc;
        values["VALUSER_LSTSYC"] = kSyc;
        values["VALUSER_LSTPIL"] = kPil;
        values["VALUSER_LSTPID"] = kPid;
        values["VALUSER_LSTRME"] = kRme;
        values["VALUSER_LSTRXC"] = kRxc;
        values["VALUSER_LSTRYC"] = kRyc;
    }

    // A scalar variable the dialogs may offer as a scale input.
    host::Object& AddInput(const std::string& name, int32_t id, int32_t categoryMask, const std::string& text)
    {
        host::Object& input = host.calibset.Add(host::Object::Of(name, id, int32_t{0}));
        input.attr10 = 1;
        input.categoryMask = categoryMask;
        input.text = text;
        return input;
    }

    // Without full rights: the host answers the access level 5.
    void WithoutFullRights(int32_t index = kIndex) { host.calibset.Doc(index).accessLevel = 5; }

    void QueueStep(const Step& step)
    {
        host.user.QueueDialog([step](plat::DialogDriver& driver) { step(*driver.Get(), driver); });
    }

    // The edit action on object (an output's description or map); the dialog's steps are queued.
    void BeginEdit(const std::string& object)
    {
        host.calibset.actionTargets["ACT_EDIT"] = object;
        cmd->Call("DEBSETCMD", kIndex, "ACT_EDIT");
    }

    void BeginRevCounter(size_t output) { cmd->Call("CTOSETCMD", kIndex, "CTO_" + TableName(output)); }

    // The host tells the module of every change of the outputs' records.
    void WatchRecords(size_t outputs)
    {
        for (size_t i = 0; i < outputs; ++i)
            cmd->Watch(TableName(i), "VALSETCMD");
    }

    // Writes of the outputs' command records.
    size_t RecordWrites() const
    {
        size_t count = 0;
        for (const host::Request& request : host.log.Of(ACT_WRITE_VALUE))
            count += request.name.rfind("TAB_CMD_", 0) == 0 ? 1 : 0;
        return count;
    }

    // Below index 8 an accepted edit is written and the action ends without transmission.
    static constexpr int32_t kIndex = 7;
};

} // namespace vyrcmd::test
