#pragma once

#include "plat/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CGeaInstance;

// The gear recording (template 1016): the gears are shifted one after the other; for each, once
// "Record and Next" is pressed, the live gear position is averaged over 5 seconds of the host's
// clock, stepped by its timer ticks. After the last gear each gear's window is written into the
// edited table: 40 % of the way to its neighbours' averages.
class CGeaRecordDialog : public plat::Dialog
{
public:
    CGeaRecordDialog(plat::Window* parent, CGeaInstance& instance, std::wstring caption,
                     std::vector<uint16_t>& table);

    // A timer tick of the running setting action.
    void OnRecordTick();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnRecordButton();
    void NextGear(uint32_t average);
    void ShowGearName();
    void ComputeGearWindows();

    CGeaInstance& instance_;
    std::wstring caption_;
    std::vector<uint16_t>& table_;
    size_t gearCount_;
    size_t currentGear_ = 0;
    bool finished_ = false;
    bool recording_ = false;
    uint32_t sampleSum_ = 0;
    uint32_t sampleCount_ = 0;
    uint32_t startTime_ = 0;
    std::vector<uint32_t> averages_;
};

// The windows of gears recorded at these averages, in table order, inside lo to hi: each end 40 %
// of the way to the neighbouring average (mirrored at the ends; a single gear towards the range's
// ends).
std::vector<std::pair<uint16_t, uint16_t>> GearWindows(const std::vector<uint32_t>& averages, int32_t lo,
                                                       int32_t hi);
