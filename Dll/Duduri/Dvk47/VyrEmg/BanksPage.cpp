#include "BanksPage.h"

#include "EmgControls.h"
#include "EmgEditor.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Tables/EngineTables.h"

#include "plat/Button.h"
#include "plat/Format.h"
#include "plat/Notifications.h"
#include "plat/ParseInt.h"

#include <algorithm>
#include <cwctype>

namespace
{

constexpr int kAngles = static_cast<int>(ENG_ANGLES);

uint16_t RegularAngle(int i, int count)
{
    const uint32_t x = static_cast<uint32_t>(i) * 65536;
    const uint32_t y = static_cast<uint32_t>(count);
    return static_cast<uint16_t>(x / y + (2 * (x % y) >= y ? 1 : 0));
}

// Hundredths of a degree as shown: truncated, then to the nearest tenth.
uint64_t Shown(uint64_t angle)
{
    const uint64_t h = angle * 72000 / 65536;
    return (h + 5) / 10 * 10;
}

} // namespace

std::wstring AngleText(uint16_t angle)
{
    const auto h = static_cast<uint32_t>(Shown(angle));
    return plat::FormatW(L"%u.%.2u", h / 100, h % 100);
}

uint32_t ParseAngle(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos || !std::iswdigit(text[first]))
        return 0;
    const std::wstring trimmed = text.substr(first);
    const size_t dot = trimmed.find(L'.');
    const std::optional<int32_t> whole =
        plat::ParseInt(trimmed.substr(0, dot), plat::IntSyntax::DecimalOrHex);
    // Beyond a cycle an angle means nothing; the bound keeps the arithmetic whole.
    uint32_t value = static_cast<uint32_t>(std::clamp(whole.value_or(0), 0, 720)) * 100;
    if (dot == std::wstring::npos)
        return value;
    std::wstring digits;
    for (size_t k = dot + 1; k < trimmed.size() && std::iswdigit(trimmed[k]); ++k)
        digits += trimmed[k];
    if (digits.empty())
        return value;
    const uint32_t first2 = static_cast<uint32_t>(std::stoul(digits.substr(0, 2)));
    return value + (digits.size() == 1 ? first2 * 10 : first2);
}

CZorCalBnk::CZorCalBnk(CZorCalEmgDialog& editor) : CEditorPage(IDD_BANKS_PAGE, editor)
{
    Map(
        plat::BN_CLICKED, IDC_REGULAR_ANGLES,
        [this](plat::Notification&)
        {
            SetRegularAngles(Cylinders());
            RefreshAngles();
            return intptr_t{0};
        });
    Map(plat::BN_CLICKED, IDC_SPECIFIC_ANGLES,
        [this](plat::Notification&) { return RefreshAngles(), intptr_t{0}; });
}

int CZorCalBnk::Cylinders() const
{
    return std::min<int>(WordOf(editor_.Tables().Engine(), ENG_CYLINDERS), kAngles);
}

void CZorCalBnk::SetRegularAngles(int count)
{
    count = std::clamp(count, 0, kAngles);
    for (int i = 0; i < kAngles; ++i)
        SetWord(Tables().Engine(), ENG_FIRST_ANGLE + static_cast<size_t>(i),
                i < count ? RegularAngle(i, count) : 0);
}

void CZorCalBnk::Refresh()
{
    vyremg::Words& engine = Tables().Engine();
    const int n = Cylinders();
    const vyremg::Capabilities caps = Tables().Caps();
    banksAllowed_ = (caps.CylinderMask() & vyremg::CAP_BANKS) && (n <= caps.Ignition(2) || n % 4 == 0);
    if (!banksAllowed_)
        SetWord(engine, ENG_TWO_BANKS, 0);
    bool regular = true;
    for (int i = 0; i < n; ++i)
        regular = regular && WordOf(engine, ENG_FIRST_ANGLE + static_cast<size_t>(i)) == RegularAngle(i, n);
    CheckRadioButton(IDC_REGULAR_ANGLES, IDC_SPECIFIC_ANGLES,
                     regular ? IDC_REGULAR_ANGLES : IDC_SPECIFIC_ANGLES);
    const uint16_t banks = WordOf(engine, ENG_TWO_BANKS);
    for (int i = 0; i < kAngles; ++i)
    {
        const bool used = i < n;
        GetDlgItem(IDC_FIRST_BANK1 + i)->EnableWindow(banksAllowed_ && used);
        GetDlgItem(IDC_FIRST_BANK2 + i)->EnableWindow(banksAllowed_ && used);
        const bool second = used && ((banks >> i) & 1);
        CheckDlgButton(IDC_FIRST_BANK1 + i, used && !second ? plat::BST_CHECKED : plat::BST_UNCHECKED);
        CheckDlgButton(IDC_FIRST_BANK2 + i, second ? plat::BST_CHECKED : plat::BST_UNCHECKED);
    }
    RefreshAngles();
}

void CZorCalBnk::RefreshAngles()
{
    const int n = Cylinders();
    const bool specific = IsDlgButtonChecked(IDC_SPECIFIC_ANGLES) == plat::BST_CHECKED;
    for (int i = 0; i < kAngles; ++i)
    {
        GetDlgItem(AngleEditId(i))->EnableWindow(specific && i < n);
        SetDlgItemText(AngleEditId(i),
                       i < n ? AngleText(WordOf(Tables().Engine(), ENG_FIRST_ANGLE + static_cast<size_t>(i)))
                             : L"");
    }
}

bool CZorCalBnk::Store()
{
    const int n = Cylinders();
    vyremg::Words& engine = Tables().Engine();
    std::vector<uint16_t> angles(static_cast<size_t>(n), 0);
    bool regular = IsDlgButtonChecked(IDC_SPECIFIC_ANGLES) != plat::BST_CHECKED;
    if (!regular)
    {
        std::vector<uint32_t> typed;
        for (int i = 0; i < n; ++i)
            typed.push_back(ParseAngle(GetDlgItemText(AngleEditId(i))));
        if (!std::is_sorted(typed.begin(), typed.end()))
        {
            ShowMachineMessage(editor_.Instance(), IDS_ANGLES_NOT_INCREASING, MB_ERROR);
            return false;
        }
        regular = true;
        for (int i = 0; i < n; ++i)
            regular = regular && typed[static_cast<size_t>(i)] ==
                                     static_cast<uint32_t>(i) * 72000 / static_cast<uint32_t>(n);
        for (int i = 0; i < n && !regular; ++i)
        {
            const uint64_t v = typed[static_cast<size_t>(i)];
            uint64_t b = v;
            while (b < v + 100 && Shown(b * 65536 / 72000) < v)
                ++b;
            angles[static_cast<size_t>(i)] = static_cast<uint16_t>(b * 65536 / 72000);
        }
    }
    for (int i = 0; i < n && regular; ++i)
        angles[static_cast<size_t>(i)] = RegularAngle(i, n);
    for (int i = 0; i < kAngles; ++i)
        SetWord(engine, ENG_FIRST_ANGLE + static_cast<size_t>(i), i < n ? angles[static_cast<size_t>(i)] : 0);
    uint32_t banks = 0;
    for (int i = 0; i < kAngles; ++i)
        if (IsDlgButtonChecked(IDC_FIRST_BANK2 + i) == plat::BST_CHECKED)
            banks |= 1u << i;
    SetWord(engine, ENG_TWO_BANKS, banks);
    return true;
}
