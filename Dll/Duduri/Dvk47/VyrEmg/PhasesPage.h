#pragma once

#include "EditorPage.h"

#include <array>
#include <vector>

// The Phases tab: the main phase (camshaft, mark type, marks, crankshaft tooth) and three
// auxiliary phases (camshaft, marks, tooth), offering what the ECU allows and never one camshaft
// twice. Slot 0 is the main phase, 1 to 3 the auxiliary ones.
class CZorCalPha : public CEditorPage
{
public:
    explicit CZorCalPha(CZorCalEmgDialog& editor);

    void Refresh() override;
    bool Store() override;

private:
    struct Slot
    {
        int camshaft = -1;
        int marks = 0;
        int tooth = 0;
        std::vector<int> camshafts, markValues, teeth;
    };

    void BuildLists();
    void FillCamshafts(size_t slot);
    void FillMarks(size_t slot, int low, int high, bool enabled);
    void FillTeeth(size_t slot, int last, bool enabled);
    void OnCamshaft(size_t slot);
    void OnType();
    void OnValue(int comboId, std::vector<int>& values, int& value);
    void Restore(int comboId, const std::vector<int>& values, int value);
    bool UsedByOther(size_t slot, int camshaft) const;

    std::array<Slot, 4> slots_;
    int mainType_ = 0;
    std::vector<int> typeList_, camList_, typeValues_;
};
