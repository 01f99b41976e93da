#include "CoilDialog.h"

#include "MisInstance.h"
#include "StringIds.h"

#include "Framework/Dialogs/HelpPopup.h"
#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/MapRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Tables/EngineTables.h"

#include "plat/Constants.h"
#include "plat/DataExchange.h"

#include <array>
#include <limits>
#include <utility>

using namespace vyrmis;

namespace
{

constexpr std::array<int, 5> kTimeEdits{IDC_TIME_8V, IDC_TIME_10V, IDC_TIME_12V, IDC_TIME_14V, IDC_TIME_16V};
constexpr uint32_t kMaxCylinders = 12;
constexpr uint16_t kDistributed = 0x1, kLostSpark = 0x2, kStatic = 0x4;

// The load times and their group show the load times' help; every other control the ignition's.
constexpr std::array<HelpRange, 10> kHelp{{
    {plat::IDOK, plat::IDOK, IDS_HELP_TIMES},
    {IDC_TIME_8V, IDC_TIME_8V, IDS_HELP_TIMES},
    {IDC_TIME_10V, IDC_TIME_12V, IDS_HELP_TIMES},
    {IDC_TIME_14V, IDC_TIME_14V, IDS_HELP_TIMES},
    {IDC_TIME_16V, IDC_TIME_16V, IDS_HELP_TIMES},
    {IDC_LABEL_12V, IDC_LABEL_12V, IDS_HELP_TIMES},
    {IDC_LABEL_14V, IDC_LABEL_14V, IDS_HELP_TIMES},
    {IDC_LABEL_16V, IDC_LABEL_16V, IDS_HELP_TIMES},
    {IDC_TIMES_GROUP, IDC_TIMES_GROUP, IDS_HELP_TIMES},
    {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), IDS_HELP_IGNITION},
}};

uint16_t WordAt(const std::vector<uint16_t>& table, size_t word)
{
    return word < table.size() ? table[word] : uint16_t{0};
}

} // namespace

CZorCalCboDialog::CZorCalCboDialog(plat::Window* parent, CMisInstance& instance, std::wstring caption)
    : plat::Dialog(IDD_COIL, parent), instance_(instance), caption_(std::move(caption)),
      workMap_(instance.coilMap), savedMap_(instance.coilMap), engineTable_(instance.engineTable),
      flywheelTable_(instance.flywheelTable), times_(InitialLoadTimes(instance.coilMap)),
      cylinders_(WordAt(engineTable_, ENG_CYLINDERS))
{
}

bool CZorCalCboDialog::OnInitDialog()
{
    SetWindowText(caption_);
    plat::Dialog::OnInitDialog();
    CheckIgnition();
    GotoDlgCtrl(GetDlgItem(IDC_TIME_8V));
    return false;
}

// The engine's own ignition, as the starting choice; the tables are never written.
void CZorCalCboDialog::CheckIgnition()
{
    const uint16_t ignition = WordAt(engineTable_, ENG_IGNITION);
    int button = 0;
    if (ignition & kDistributed)
        button = IDC_DISTRIBUTED;
    else if (ignition & kLostSpark)
        button = IDC_LOST_SPARK;
    else if (ignition & kStatic)
        button = (WordAt(flywheelTable_, FLY_PHASES) & 0xFF) == 0 ? IDC_LOST_SPARK : IDC_FULL_STATIC;
    if (button)
        CheckRadioButton(IDC_DISTRIBUTED, IDC_FULL_STATIC, button);
}

Ignition CZorCalCboDialog::ChosenIgnition() const
{
    if (IsDlgButtonChecked(IDC_DISTRIBUTED))
        return Ignition::Distributed;
    if (IsDlgButtonChecked(IDC_LOST_SPARK))
        return Ignition::LostSpark;
    return IsDlgButtonChecked(IDC_FULL_STATIC) ? Ignition::FullStatic : Ignition::None;
}

void CZorCalCboDialog::DoDataExchange(plat::DataExchange& dx)
{
    for (size_t k = 0; k < kTimeEdits.size(); ++k)
    {
        dx.UInt(kTimeEdits[k], times_[k]);
        dx.Range(times_[k], 0u, MAX_LOAD_TIME);
    }
    dx.UInt(IDC_CYLINDERS, cylinders_);
    // Distributed ignition shares the cycle among the cylinders: it needs at least one.
    dx.Range(cylinders_, IsDlgButtonChecked(IDC_DISTRIBUTED) ? 1u : 0u, kMaxCylinders);
}

bool CZorCalCboDialog::TimesDecrease() const
{
    for (size_t k = 1; k < times_.size(); ++k)
        if (times_[k] > times_[k - 1])
            return false;
    return true;
}

bool CZorCalCboDialog::Running() const
{
    return (instance_.state & STATE_COIL_RUNNING) != 0 && !IsEnding();
}

bool CZorCalCboDialog::WriteMap(const std::vector<uint16_t>& map)
{
    instance_.coilMap = map;
    if (WriteValueArray16(instance_, instance_.coilMapName, map))
        return true;
    writeFailed_ = true;
    EndAction(instance_);
    EndDialog(plat::IDCANCEL);
    return false;
}

void CZorCalCboDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    if (!TimesDecrease())
    {
        ShowMachineMessage(instance_, IDS_TIMES_DECREASING, MB_ERROR);
        return;
    }
    workMap_ = CoilLoadMap(times_, ChosenIgnition(), cylinders_);
    if (!Running() || !WriteMap(workMap_))
        return;
    instance_.MarkWritten(instance_.coilMapName);
    int32_t vertical = -1;
    int32_t horizontal = -1;
    if (!GetMapAxis1Var(instance_, instance_.coilMapName, vertical))
        vertical = -1;
    if (!GetMapAxis2Var(instance_, instance_.coilMapName, horizontal))
        horizontal = -1;
    const int32_t accepted = EditMap(instance_, instance_.coilMapName, vertical, horizontal);
    // A cancel that arrived during the map edition has ended the dialog already.
    if (!Running())
        return;
    if (accepted == 0)
    {
        WriteMap(savedMap_);
        return;
    }
    EndDialog(plat::IDOK);
}

bool CZorCalCboDialog::OnHelpInfo(const plat::HelpInfo& info)
{
    return ShowHelpPopup(this, kHelp, info.controlId, info.mousePos.x, info.mousePos.y);
}
