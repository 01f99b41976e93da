#pragma once

#include "CommandRecord.h"
#include "ConfigurationTable.h"
#include "EditedOutputs.h"

#include "plat/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CCmdInstance;

// Controls of the rev counter dialog (template 1011).
enum CalCtoControl : int
{
    IDD_REV_COUNTER = 1011,
    IDC_REV_COUNTER_GROUP = 1068,
    IDC_PULSE_LIST = 1069,
    IDC_PULSE_LABEL = 1070,
    IDC_REV_NOTE_GROUP = 1071,
    IDC_REV_NOTE = 1072,
};

// The modal dialog that makes an output the rev counter (code 0x3001) and sets the number of
// pulses the ECU generates in every 720-degree engine cycle. On OK it hands the edited command
// record back through Edited().
class CZorCalCtoDialog : public plat::Dialog
{
public:
    CZorCalCtoDialog(plat::Window* parent, CCmdInstance& instance, std::wstring caption, size_t output,
                     size_t outputCount);

    // Filled by OK: this output's record alone.
    const vyrcmd::EditedOutputs& Edited() const { return edited_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(plat::DataExchange& dx) override;

private:
    bool TwinForbidsSetting() const;
    void FillPulseList();

    CCmdInstance& instance_;
    std::wstring caption_;
    size_t output_;
    size_t outputCount_;
    uint32_t minimum_ = 0;
    uint32_t maximum_ = 0;
    vyrcmd::OutputCapabilities caps_;
    vyrcmd::CommandRecord record_;
    std::wstring selectedText_;
    vyrcmd::EditedOutputs edited_;
};
