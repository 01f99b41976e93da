#pragma once

#include "CalDeviceDialog.h"
#include "TickOverValues.h"

#include "Framework/Dialogs/ColorStatic.h"

#include <cstdint>
#include <string>

class CCalInstance;

// BRA (template 1005): the tick-over reference RPM alone.
class CCalBraDialog : public CCalDeviceDialog
{
public:
    CCalBraDialog(plat::Window* parent, CCalInstance& instance, std::wstring caption, int32_t value);

    void SetPresentReading(int32_t value) override { (void)value; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(plat::DataExchange& dx) override;

private:
    CCalInstance& instance_;
    std::wstring caption_;
    int32_t value_;
};

// RAC and RAP (template 1009): the reference RPM, the cutoff offset and the position target, the
// last measurable over 5 seconds of the host's clock as the highest position read.
class CCalTickOverDialog : public CCalDeviceDialog
{
public:
    // What differs between the pedal (RAC) and the throttle (RAP).
    struct Form
    {
        uint32_t help, presentLabel, targetLabel, recordLabel, group;
        const char* positionInput;
    };
    static const Form& PedalForm();
    static const Form& ThrottleForm();

    CCalTickOverDialog(plat::Window* parent, CCalInstance& instance, std::wstring caption, int device,
                       const TickOverValues& values, int32_t present);

    // The position input's present value.
    void SetPresentReading(int32_t value) override;
    // A clock tick of the position recording.
    void OnTick() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    void DoDataExchange(plat::DataExchange& dx) override;

private:
    void OnRecordPosition();
    void ShowPositionTarget();

    CCalInstance& instance_;
    std::wstring caption_;
    int device_;
    const Form& form_;
    TickOverValues values_;
    int32_t present_;
    uint32_t recordStart_ = 0;
    bool recording_ = false;
    CColorStatic presentField_;
};
