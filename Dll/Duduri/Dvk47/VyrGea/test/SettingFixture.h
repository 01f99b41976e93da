#pragma once

// The setting action's fixture: DEBSETGEA with a scripted user acting on one page of the sheet,
// and the gear recording driven through the host's clock.

#include "GeaFixture.h"

#include <plat/PropertySheet.h>

#include <functional>
#include <vector>

namespace geatest
{

// A gearbox table body with these gears after the header of GearBody.
inline std::vector<uint16_t> WithGears(const std::vector<uint16_t>& gears)
{
    std::vector<uint16_t> body = GearBody();
    body.resize(32);
    body.insert(body.end(), gears.begin(), gears.end());
    return body;
}

inline std::vector<uint16_t> Gears(const std::vector<uint16_t>& table)
{
    return std::vector<uint16_t>(table.begin() + 33, table.end());
}

class GeaSetting : public GeaTest
{
protected:
    void SetUp() override
    {
        GeaTest::SetUp();
        gea->cancelAfterEndAction = false;
    }

    // Opens the setting dialog, lets `step` act on one of its pages, then presses OK.
    void Edit(std::function<void(plat::DialogDriver&)> step = {}, uint32_t pageTemplate = IDD_GEARS)
    {
        Answer(
            [step, pageTemplate](plat::DialogDriver&)
            {
                plat::DialogDriver page = ShowPage(pageTemplate);
                if (step)
                    step(page);
            });
        gea->Call("DEBSETGEA", 9, "ACT_GEA");
    }

    // The sheet's page of that template made active as a person's tab click would.
    static plat::DialogDriver ShowPage(uint32_t pageTemplate)
    {
        plat::DialogDriver page = plat::DialogDriver::ForTemplate(pageTemplate);
        auto* shown = dynamic_cast<plat::PropertyPage*>(page.Get());
        plat::PropertySheet* sheet = shown ? shown->Sheet() : nullptr;
        for (int index = 0; sheet && index < sheet->GetPageCount(); ++index)
            if (sheet->GetPage(index) == shown)
                plat::DialogDriver(*sheet).SelectTab(plat::PropertySheet::kTabControlId, index);
        return page;
    }

    // One gear recorded at `value` millivolts: the value arrives, "Record and Next", 5 seconds of ticks.
    void RecordGear(plat::DialogDriver& record, int32_t value)
    {
        host.ChangeObject(9, "VAL_GEARPOS", value);
        record.Click(IDC_RECORD_NEXT);
        for (int tick = 0; tick < 5 && record.Alive() && record.Open(); ++tick)
            host.Tick(9, 1000);
    }

    // The gears page's record button opens the recording, which `steps` drives; then OK.
    void Record(std::function<void(plat::DialogDriver&)> steps)
    {
        host.calibset.Doc(9).connection = 1;
        host.user.QueueDialog(
            [](plat::DialogDriver& setting)
            {
                plat::DialogDriver page = plat::DialogDriver::ForTemplate(IDD_GEARS);
                page.Click(IDC_GEAR_RECORD);
                setting.Click(plat::IDOK);
            });
        host.user.QueueDialog(steps);
    }
};

} // namespace geatest
