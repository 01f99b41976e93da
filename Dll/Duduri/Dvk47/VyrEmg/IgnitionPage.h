#pragma once

#include "EditorPage.h"

// The Ignition tab: the ignition type and the ignition delay.
class CZorCalAll : public CEditorPage
{
public:
    explicit CZorCalAll(CZorCalEmgDialog& editor);

    void Refresh() override;
    bool Store() override;

private:
    uint16_t allowed_ = 0;
    int choice_ = -1; // 0 distributed, 1 twin spark, 2 static
};
