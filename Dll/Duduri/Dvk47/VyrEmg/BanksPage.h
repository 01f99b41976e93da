#pragma once

#include "EditorPage.h"

// The Cylinders banks tab: the top-dead-centre angle of each ignited cylinder (regular, or typed
// in degrees) and each cylinder's bank. It reads at most the twelve angle words and boxes,
// whatever the engine table's count says.
class CZorCalBnk : public CEditorPage
{
public:
    explicit CZorCalBnk(CZorCalEmgDialog& editor);

    void Refresh() override;
    bool Store() override;
    // Engine words 8 .. 8+count-1 at regular angles, the rest up to word 19 0.
    void SetRegularAngles(int count);

private:
    void RefreshAngles();
    int Cylinders() const;

    bool banksAllowed_ = false;
};

// An angle word in degrees as the page shows it ("%u.%.2u", to the nearest tenth).
std::wstring AngleText(uint16_t angle);
// A typed angle in hundredths of a degree: 0 for a text that does not start with a digit.
uint32_t ParseAngle(const std::wstring& text);
