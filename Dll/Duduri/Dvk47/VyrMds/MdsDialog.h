#pragma once

#include "GroupTable.h"

#include "Framework/Dialogs/ColorStatic.h"
#include "Framework/Strategy/VariableList.h"

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CMdsInstance;

// The supplementary modifications dialog: one tab per modification group, where the user chooses
// the group's activation variable (or one for all three groups) and the limits between which the
// group is active. It edits a copy of the group table (a new default table when the instance's
// table has an unknown format, a repaired copy when it is in error); OK refuses a minimum above
// its maximum, then hands the table to the frame's WriteEditedTable. Limits are compared in the
// sign of their variable's range.
class CZorCalMdsDialog : public plat::Dialog
{
public:
    CZorCalMdsDialog(plat::Window* parent, CMdsInstance& instance, std::wstring caption,
                     const std::vector<uint16_t>& table);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void PostNcDestroy() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    void RepairGroups();
    void ShowCurrentGroup();
    void ShowLimit(int staticId, size_t word);
    void ShowMinimumValue();
    void ShowMaximumValue();
    void SelectGroup(size_t g);
    int32_t GroupId(size_t g) const;
    std::string GroupName(size_t g);
    ValueRange RangeOf(const std::string& name);
    ValueRange GroupRange(size_t g);
    void Apply(int32_t id, const ValueRange& range);
    void OnSelendokActivation();
    void OnCloseupActivation();
    void OnSameVariable();
    void ReadTrackbar(int trackbarId, size_t word, int staticId);
    void Step(int trackbarId, size_t word, int staticId, int delta);
    intptr_t OnTabChanging(plat::Notification& n);
    void OnTabChanged();
    void RefuseCrossedLimits();

    CMdsInstance& instance_;
    std::wstring caption_;
    std::vector<uint16_t> table_;
    CVariableList candidates_;
    size_t current_ = 0;
    int kept_ = 0;
    bool locked_ = false;
    ValueRange range_;
    bool ready_ = false;
    CColorStatic minimumDisplay_;
    CColorStatic maximumDisplay_;
};
