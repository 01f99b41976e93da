#pragma once

#include "GeaGearsPage.h"
#include "GeaInterventionPages.h"
#include "GeaRecordDialog.h"
#include "GeaShiftPage.h"
#include "GeaSwitchPage.h"

#include "plat/Dialog.h"
#include "plat/PropertySheet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CGeaInstance;

// The gearbox setting dialog (template 1015), one design for both rights: a property sheet placed
// on the placeholder 1073 whose pages edit one copy of the gearbox table, repaired before they
// open. The full sheet's user edits the gears, the shift values, the switch and the interventions;
// the restricted one only the gears' windows and an analog switch's thresholds. OK visits every
// page (a page may refuse to be left), trims the interventions the switch and the commands rule
// out and hands the copy to the frame's WriteEditedTable.
class CGeaSettingDialog : public plat::Dialog
{
public:
    CGeaSettingDialog(plat::Window* parent, CGeaInstance& instance, std::wstring caption,
                      const std::vector<uint16_t>& table);
    ~CGeaSettingDialog() override;

    CGeaInstance& Instance() { return instance_; }
    std::vector<uint16_t>& EditedTable() { return table_; }
    bool SheetReady() const { return sheetReady_; }

    // The gear recording, from the gears page: true when it ended with OK (every window written).
    bool RunRecording();
    // The timer tick and the disconnection of the running action, for the open recording.
    void StepRecording();
    void AbortRecording();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    bool PlaceSheet();

    CGeaInstance& instance_;
    std::wstring caption_;
    std::vector<uint16_t> table_;
    plat::PropertySheet sheet_;
    std::unique_ptr<CGeaGearsPage> gears_;
    std::unique_ptr<CGeaSwitchPage> switch_;
    // The full sheet's other pages.
    std::unique_ptr<CGeaShiftPage> shift_;
    std::unique_ptr<CGeaUpshiftPage> upshift_;
    std::unique_ptr<CGeaDownshiftPage> downshift_;
    bool sheetReady_ = false;
    CGeaRecordDialog* recordDialog_ = nullptr;
};
