#pragma once

#include "CalDeviceDialog.h"

#include "Framework/Dialogs/ColorStatic.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CCalInstance;

// The reading fields of a table device's dialog: the present reading and the two recorded ends.
struct ReadingFields
{
    int present;
    int mini;
    int maxi;
};

// The messages of a dialog's OK when the ends are missing or too close.
struct ResultTexts
{
    uint32_t notRecorded;
    uint32_t spanRaw;
    uint32_t spanConverted;
};

// What the dialogs of the table devices share: the working copy of the device's calibration table
// (the Calibset's, or the default one when its shape is unknown), the present reading and the two
// recorded ends, shown in coloured statics, and the result OK writes.
class CCalTableDialog : public CCalDeviceDialog
{
public:
    CCalTableDialog(uint32_t templateId, plat::Window* parent, CCalInstance& instance, std::wstring caption,
                    size_t table, const ReadingFields& fields);

    void SetPresentReading(int32_t value) override;

    const std::vector<uint16_t>& WorkingCopy() const { return working_; }

protected:
    bool OnInitDialog() override;
    void OnDestroy() override;

    // Shows the reading in one of the reading fields.
    void ShowReading(int control, int32_t value);
    // A string-table text alone, with the error icon.
    void ShowTextAlone(uint32_t textId);
    // OK's test of the two ends: false (the dialog stays open) when one is missing or, on a raw
    // input, when they are less than 1000 apart; a converted input is only warned, unless the two
    // are equal.
    bool EndsAccepted(const ResultTexts& texts);
    // The ends go into the working copy, which is written; the dialog then closes with OK.
    void Accept(int32_t mini, int32_t maxi);

    CCalInstance& instance_;
    std::wstring caption_;
    std::vector<uint16_t> working_;
    size_t table_;
    bool converted_;
    ReadingFields fields_;
    int32_t present_ = -1;
    int32_t mini_ = -1;
    int32_t maxi_ = -1;

private:
    CColorStatic presentField_, miniField_, maxiField_;
};
