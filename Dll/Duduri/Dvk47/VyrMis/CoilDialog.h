#pragma once

#include "CoilLoadMap.h"

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CMisInstance;

// Controls of the coil loading dialog.
enum CoilControl : int
{
    IDD_COIL = 1004,
    IDC_TIME_8V = 1008,
    IDC_TIME_10V = 1010,
    IDC_LABEL_8V = 1011,
    IDC_LABEL_10V = 1012,
    IDC_TIME_12V = 1013,
    IDC_TIME_14V = 1015,
    IDC_TIME_16V = 1017,
    IDC_LABEL_12V = 1019,
    IDC_LABEL_14V = 1022,
    IDC_LABEL_16V = 1024,
    IDC_IGNITION_GROUP = 1078,
    IDC_DISTRIBUTED = 1079,
    IDC_LOST_SPARK = 1080,
    IDC_FULL_STATIC = 1081,
    IDC_CYLINDERS = 1083,
    IDC_CYLINDERS_LABEL = 1084,
    IDC_TIMES_GROUP = 1085,
};

// The modal dialog that rebuilds the coil loading map from the coil's five load times. OK writes
// the new map, lets the user look at it in the host's map edition and closes once the user accepts
// it there; a refused map is replaced by the former one and the dialog stays open.
class CZorCalCboDialog : public plat::Dialog
{
public:
    CZorCalCboDialog(plat::Window* parent, CMisInstance& instance, std::wstring caption);

    // A write failed at OK: the action was ended there.
    bool WriteFailed() const { return writeFailed_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(plat::DataExchange& dx) override;
    bool OnHelpInfo(const plat::HelpInfo& info) override;

private:
    void CheckIgnition();
    vyrmis::Ignition ChosenIgnition() const;
    bool TimesDecrease() const;
    // Writes the map to the action's map; a failure ends the action and closes the dialog.
    bool WriteMap(const std::vector<uint16_t>& map);
    bool Running() const;

    CMisInstance& instance_;
    std::wstring caption_;
    std::vector<uint16_t> workMap_;
    std::vector<uint16_t> savedMap_;
    std::vector<uint16_t> engineTable_;
    std::vector<uint16_t> flywheelTable_;
    vyrmis::LoadTimes times_;
    uint32_t cylinders_ = 0;
    bool writeFailed_ = false;
};
