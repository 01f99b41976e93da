#include "FixInstance.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/ItemRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Reports/Report.h"

#include "plat/Constants.h"
#include "plat/Dialog.h"
#include "plat/MainWindow.h"

namespace
{

constexpr uint32_t EDIT_DIALOG = 2000;
constexpr uint16_t VERDICT_FORMAT_UNKNOWN = 0xFFFF;
constexpr uint16_t VERDICT_NOT_RECEIVED = 0xFFFE;

class CFixDialog : public plat::Dialog
{
public:
    CFixDialog() : plat::Dialog(EDIT_DIALOG, plat::MainWindow()) {}
};

int32_t VerdictOf(const std::vector<uint16_t>& table)
{
    switch (table[1])
    {
    case 0:
        return CHECK_OK;
    case VERDICT_FORMAT_UNKNOWN:
        return CHECK_FORMAT_UNKNOWN;
    case VERDICT_NOT_RECEIVED:
        return CHECK_NOT_RECEIVED;
    default:
        return CHECK_ERRORS;
    }
}

} // namespace

std::string CFixInstance::lastProbe;

CFixInstance::CFixInstance(int32_t index, CModuleApp& app) : CConfigInstance(index, app) {}

void CFixInstance::ReadUserValues()
{
    ReadUserValue(*this, "VALUSER_LSTFIX", userValue_);
}

bool CFixInstance::LoadConfiguration()
{
    std::vector<uint16_t> table;
    if (!ReadValueArray16(*this, runName, table) || table.size() < 3)
        return false;
    table_ = table;
    return true;
}

void CFixInstance::Check()
{
    const std::vector<uint16_t>& table = table_;
    SetErrorMark(*this, runName, VerdictOf(table) == CHECK_OK ? 0 : 1);
    checkResult = VerdictOf(table);
    if (auto* slotted = dynamic_cast<CZorReport*>(report.get()))
        slotted->SetText(0, checkResult == CHECK_OK ? L"" : L"Fault");
}

// The table as the host holds it now, or the stored one when it cannot be read.
bool CFixInstance::FinalVerdict()
{
    const std::vector<uint16_t>& stored = table_;
    std::vector<uint16_t> now;
    if (ReadValueArray16(*this, runName, now) && now.size() >= 3)
        return VerdictOf(now) == CHECK_OK;
    return VerdictOf(stored) == CHECK_OK;
}

void CFixInstance::FreeTables()
{
    table_.clear();
}

bool CFixInstance::IsWatched(const std::string& name, int family)
{
    (void)family;
    return name == runName || name == "FIX_WATCHED";
}

bool CFixInstance::TakeEcho(const std::string& name, int family)
{
    (void)family;
    if (!echo_ || name != runName)
        return false;
    echo_ = false;
    return true;
}

bool CFixInstance::ReadObject(const std::string& name, int family)
{
    (void)family;
    if (name != runName)
        return true;
    std::vector<uint16_t> table;
    if (!ReadValueArray16(*this, name, table) || table.size() < 3)
        return false;
    table_ = table;
    return true;
}

ActionOutcome CFixInstance::RunAction(int kind)
{
    (void)kind;
    CFixDialog dialog;
    if (RunModal(dialog) != plat::IDOK)
        return ActionOutcome::Cancelled;
    std::vector<uint16_t> edited = table_;
    edited[1] = 0;
    echo_ = true;
    if (!WriteValueArray16(*this, runName, edited))
    {
        echo_ = false;
        EndAction(*this);
        return ActionOutcome::Ended;
    }
    table_ = edited;
    MarkWritten(runName);
    if (table_[2] != 0)
        state |= STATE_RESET_WANTED;
    return ActionOutcome::Accepted;
}

std::unique_ptr<CZorReportBase> CFixInstance::NewReport(const std::wstring& caption, bool withSlots)
{
    const ReportForm form{1010, 1001};
    return std::make_unique<CZorReport>(plat::MainWindow(), *this, caption, form, withSlots ? 1u : 0u,
                                        [](uint32_t) { return std::wstring(L"TABLE"); });
}

std::string CFixInstance::DisplayValue(uint32_t item, int32_t value, int32_t flag)
{
    return std::to_string(item) + ":" + std::to_string(value) + ":" + std::to_string(flag);
}
