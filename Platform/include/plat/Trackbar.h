#pragma once

#include "plat/Window.h"

namespace plat
{

// A trackbar. Every paint sends NM_CUSTOMDRAW (pre-paint) to the dialog; a position change by
// the program (SetPos with redraw) or by a person invalidates it, so the next paint follows.
class Trackbar : public Window
{
public:
    Trackbar(int id, uint32_t style, std::wstring text);

    void SetRange(int minPos, int maxPos, bool redraw = false);
    void SetRangeMin(int minPos, bool redraw = false);
    void SetRangeMax(int maxPos, bool redraw = false);
    int GetRangeMin() const { return min_; }
    int GetRangeMax() const { return max_; }
    void SetPos(int pos, bool redraw = true);
    int GetPos() const { return pos_; }
    void SetTicFreq(int freq) { ticFreq_ = freq; }
    int GetTicFreq() const { return ticFreq_; }

    // A person drags the thumb to pos (kept in the range).
    void MoveTo(int pos);

    bool TakesFocus() const override { return true; }

protected:
    void Paint(PaintContext& dc) override;

private:
    int Clamp(int pos) const;

    int min_ = 0;
    int max_ = 100;
    int pos_ = 0;
    int ticFreq_ = 1;
};

} // namespace plat
