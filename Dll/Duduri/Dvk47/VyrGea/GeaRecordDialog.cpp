#include "GeaRecordDialog.h"

#include "GeaControls.h"
#include "GeaInstance.h"
#include "GeaTable.h"
#include "GeaTexts.h"
#include "StringIds.h"

#include "Framework/Host/InstanceRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Button.h"
#include "plat/Constants.h"
#include "plat/Notifications.h"
#include "plat/Progress.h"

#include <algorithm>
#include <numeric>
#include <utility>

using namespace vyrgea;

namespace
{

constexpr uint32_t RECORD_MS = 5000;
constexpr uint32_t HIGHEST_MILLIVOLTS = 5000;
constexpr int64_t SHARE_PERCENT = 40;

int64_t Share(int64_t gap)
{
    return static_cast<int64_t>(static_cast<uint32_t>(gap) * SHARE_PERCENT / 100);
}

} // namespace

CGeaRecordDialog::CGeaRecordDialog(plat::Window* parent, CGeaInstance& instance, std::wstring caption,
                                   std::vector<uint16_t>& table)
    : plat::Dialog(IDD_RECORD, parent), instance_(instance), caption_(std::move(caption)), table_(table),
      gearCount_(GearCount(table))
{
    Map(plat::BN_CLICKED, IDC_RECORD_NEXT, &CGeaRecordDialog::OnRecordButton);
}

bool CGeaRecordDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetWindowText(caption_);
    Item<plat::Button>(plat::IDOK).EnableWindow(false);
    SetDlgItemText(IDC_RECORD_HELP, LoadTextW(IDS_RECORD_HELP));
    SetDlgItemText(IDC_RECORD_STATUS, LoadTextW(IDS_WAITING_TO_RECORD));
    ShowGearName();
    auto& progress = Item<plat::Progress>(IDC_RECORD_PROGRESS);
    progress.SetRange(0, static_cast<int>(RECORD_MS));
    progress.SetPos(0);
    GotoDlgCtrl(GetDlgItem(IDC_RECORD_NEXT));
    return false;
}

void CGeaRecordDialog::OnOK()
{
    if (finished_)
        plat::Dialog::OnOK();
}

void CGeaRecordDialog::OnRecordButton()
{
    if (recording_ || currentGear_ >= gearCount_)
        return;
    sampleSum_ = static_cast<uint32_t>(instance_.gearPositionValue);
    sampleCount_ = 1;
    SetDlgItemText(IDC_RECORD_STATUS, std::to_wstring(sampleSum_));
    int32_t now = 0;
    GetTimeMs(instance_, now);
    startTime_ = static_cast<uint32_t>(now);
    recording_ = true;
}

void CGeaRecordDialog::OnRecordTick()
{
    if (!recording_)
        return;
    sampleSum_ += static_cast<uint32_t>(instance_.gearPositionValue);
    ++sampleCount_;
    const uint32_t average = sampleSum_ / sampleCount_;
    if (average > HIGHEST_MILLIVOLTS)
    {
        recording_ = false;
        ShowTextAlone(IDS_ABOVE_FIVE_VOLTS);
        EndDialog(plat::IDCANCEL);
        return;
    }
    int32_t now = static_cast<int32_t>(startTime_);
    GetTimeMs(instance_, now);
    const uint32_t elapsed = static_cast<uint32_t>(now) - startTime_;
    if (elapsed < RECORD_MS)
    {
        Item<plat::Progress>(IDC_RECORD_PROGRESS).SetPos(static_cast<int>(elapsed));
        SetDlgItemText(IDC_RECORD_STATUS, std::to_wstring(average));
        return;
    }
    NextGear(average);
}

void CGeaRecordDialog::NextGear(uint32_t average)
{
    recording_ = false;
    Item<plat::Progress>(IDC_RECORD_PROGRESS).SetPos(0);
    averages_.push_back(average);
    ++currentGear_;
    if (currentGear_ < gearCount_)
    {
        SetDlgItemText(IDC_RECORD_STATUS, LoadTextW(IDS_WAITING_TO_RECORD));
        ShowGearName();
        return;
    }
    ComputeGearWindows();
    finished_ = true;
    EndDialog(plat::IDOK);
}

void CGeaRecordDialog::ShowGearName()
{
    SetDlgItemText(IDC_RECORD_GEAR, GearNameText(WordAt(table_, GearWord(currentGear_, GEAR_NAME))));
}

// The windows go into the edited copy only now: a cancelled recording leaves every window as it was.
void CGeaRecordDialog::ComputeGearWindows()
{
    const std::optional<ValueRange> range =
        instance_.RangeOf(instance_.gearInputClass, instance_.gearCalcVarName);
    // A range that cannot be had changes nothing: no window is guessed.
    if (!range)
        return;
    const auto windows = GearWindows(averages_, range->minimum, range->maximum);
    for (size_t gear = 0; gear < windows.size() && GearWord(gear, GEAR_MAXIMUM) < table_.size(); ++gear)
    {
        table_[GearWord(gear, GEAR_MINIMUM)] = windows[gear].first;
        table_[GearWord(gear, GEAR_MAXIMUM)] = windows[gear].second;
    }
}

std::vector<std::pair<uint16_t, uint16_t>> GearWindows(const std::vector<uint32_t>& averages, int32_t lo,
                                                       int32_t hi)
{
    std::vector<std::pair<uint16_t, uint16_t>> windows(averages.size());
    if (averages.empty())
        return windows;
    std::vector<size_t> order(averages.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return averages[a] < averages[b]; });
    const uint32_t minV = averages[order.front()];
    const uint32_t maxV = averages[order.back()];
    const bool single = averages.size() == 1;
    for (size_t k = 0; k < order.size(); ++k)
    {
        const int64_t v = averages[order[k]];
        const int64_t p = k > 0 ? averages[order[k - 1]] : v;
        const int64_t n = k + 1 < order.size() ? averages[order[k + 1]] : v;
        int64_t lower = v - Share(v - p);
        if (v == minV)
            lower = single ? v - Share(v - lo) : v - Share(n - v);
        int64_t upper = v + Share(n - v);
        if (v == maxV)
            upper = single ? v + Share(hi - v) : v + Share(v - p);
        windows[order[k]] = {ClampedWord(lower, {lo, hi}), ClampedWord(upper, {lo, hi})};
    }
    return windows;
}
