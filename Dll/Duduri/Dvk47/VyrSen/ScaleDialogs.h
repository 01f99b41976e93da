#pragma once

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CSenInstance;

// Controls of the scale-variable dialogs (template 1012).
enum ScaleControl : int
{
    IDD_SCALE = 1012,
    IDC_SCALE_GROUP = 1082,
    IDC_SCALE_VERTICAL = 1083,
    IDC_SCALE_VERTICAL_LABEL = 1084,
    IDC_SCALE_HORIZONTAL_LABEL = 1085,
    IDC_SCALE_HORIZONTAL = 1087,
};

// What the two dialogs share: the choice of a map's vertical scale variable among the variables
// the user may give it, beside the map's horizontal scale variable, shown only.
class CScaleChoiceDialog : public plat::Dialog
{
public:
    // The chosen variable, -1 for none.
    int32_t CurrentId() const { return currentId_; }

protected:
    CScaleChoiceDialog(plat::Window* parent, CSenInstance& inst, std::wstring caption, int32_t currentId,
                       const std::string& map);
    bool OnInitDialog() override;

    CSenInstance& inst_;

private:
    void CollectCandidates();
    bool IsLocked();
    void FillVertical();
    void OnSelEndOk();
    void OnCloseUp();

    std::wstring caption_;
    std::string currentName_;
    std::wstring horizontalText_;
    int32_t currentId_;
    int selection_ = -1;
    bool locked_ = false;
    std::vector<std::string> candidates_;
};

// The speed-inversion variable of one speed measurement: words 4-5 of its record in a copy of
// the inputs table.
class CZorCalInvDialog : public CScaleChoiceDialog
{
public:
    CZorCalInvDialog(plat::Window* parent, CSenInstance& inst, std::wstring caption,
                     const std::vector<uint16_t>& inputsTable, int32_t measurement);

    const std::vector<uint16_t>& Edited() const { return edited_; }

protected:
    void OnOK() override;

private:
    size_t VariableWord() const;

    size_t recordBase_;
    std::vector<uint16_t> edited_;
};

// The vertical scale variable of one measurement's average map: words 3-4 of its average
// configuration table. Without a valid table it cannot be cancelled: OK writes a new one.
class CZorCalModDialog : public CScaleChoiceDialog
{
public:
    CZorCalModDialog(plat::Window* parent, CSenInstance& inst, std::wstring caption, int32_t averageMap);

    const std::vector<uint16_t>& Edited() const { return edited_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<uint16_t> edited_;
    bool valid_;
};
