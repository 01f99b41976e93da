#pragma once

#include "EditorPage.h"

#include "plat/Dialog.h"

#include <array>
#include <memory>
#include <string>

class CEmgInstance;
class CZorCalBnk;
class CZorCalPha;

// The tabs, in their order.
enum EditorTab : int
{
    TAB_ENGINE,
    TAB_BANKS,
    TAB_PHASES,
    TAB_IGNITION,
    TAB_INJECTION,
    TAB_COUNT,
};

// The modal editor of the whole engine configuration: one child page per tab over copies of the
// tables, the page left is stored (a failure keeps it), OK checks the whole configuration with
// the check's own rules and hands the copies to the instance. Resizable in height only; scrolls
// when shorter than its contents.
class CZorCalEmgDialog : public plat::Dialog
{
public:
    CZorCalEmgDialog(plat::Window* parent, CEmgInstance& instance, std::wstring caption,
                     const EditorTables& tables);
    ~CZorCalEmgDialog() override;

    EditorTables& Tables() { return tables_; }
    CEmgInstance& Instance() { return instance_; }
    CZorCalBnk& Banks();
    CZorCalPha& Phases();

    int CurrentTab() const { return currentTab_; }
    int ScrollPosition() const { return scrollPos_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;
    void OnGetMinMaxInfo(plat::MinMaxInfo& info) override;
    void OnSizing(int edge, plat::Rect& rect) override;
    void OnSize(int width, int height) override;
    void OnVScroll(int code, int pos) override;

private:
    void ShowTab(int index);
    bool ValidateAll();
    intptr_t OnTabChanging(plat::Notification& n);
    void OnTabChange();
    void ScrollTo(int position);

    CEmgInstance& instance_;
    std::wstring caption_;
    EditorTables tables_;
    std::array<std::unique_ptr<CEditorPage>, TAB_COUNT> pages_;
    int currentTab_ = -1;
    int lineStep_ = 10;
    int contentHeight_ = 0;
    int scrollPos_ = 0;
    int pageHeight_ = 0;
    plat::Rect initialRect_{};
};
