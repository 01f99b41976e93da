#pragma once

#include "Framework/Dialogs/CalMapDialogBase.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CEmgInstance;

// The scale inputs of one rail piloting map, chosen over a copy of the engine table: the vertical
// input's pair at wordIndex (30 rail 1, 26 rail 2), the horizontal one's after it. OK hands the
// copy to the instance, which writes it when it changed.
class CZorCalMapDialog : public CZorCalMapDialogBase
{
public:
    CZorCalMapDialog(plat::Window* parent, CEmgInstance& instance, std::wstring caption, size_t wordIndex,
                     const std::vector<uint16_t>& engine);

protected:
    void OnOK() override;

private:
    CEmgInstance& emg_;
    size_t wordIndex_;
    std::vector<uint16_t> engineCopy_;
};
